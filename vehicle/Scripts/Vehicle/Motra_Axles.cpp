/*
 * Keeps the list of a vehicle's axles. Axles add themselves as they are filed, and a read of an
 * empty list searches the children, so the list does not depend on who comes first.
 */
#include "vehicle/Scripts/Vehicle/Motra_Axles.h"

#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

void Motra_Axles::FileInto(Motra_CarController& car) { car.AxleManager.Set(this); }

const std::vector<Ref<Motra_Axle>>& Motra_Axles::Axles() {
    std::erase(axles_, nullptr);
    if (axles_.empty())
        for (Motra_Axle* axle : Object().GetAllInChildren<Motra_Axle>(Search::InactiveToo)) axles_.push_back(axle);
    return axles_;
}

void Motra_Axles::Add(Motra_Axle& axle) {
    // Axles() may have just found this very axle among the children, so the check runs on the list
    // it returns.
    if (std::ranges::none_of(Axles(), [&](const Motra_Axle* listed) { return listed == &axle; }))
        axles_.push_back(&axle);
}

void Motra_Axles::CreateAxles() {
    if (!Axles().empty()) return;
    auto& front = Object().AddChild("Motra_Axle_Front").Add<Motra_Axle>();
    front.isSteer = front.isBrake = true;
    auto& rear = Object().AddChild("Motra_Axle_Rear").Add<Motra_Axle>();
    rear.isBrake = rear.isHandbrake = true;
    // At full pedal and the default maximum, the rear axle brakes with 3250 N m against 5000 at
    // the front.
    rear.brakeMultiplier = 0.65f;
    // Replaces the list instead of appending, since the new axles may already have added
    // themselves.
    axles_ = {&front, &rear};
}
