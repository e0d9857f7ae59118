/*
 * Looks up a vehicle's body, differentials and wheels on demand and keeps them in mutable fields,
 * so that const readers can fill them. The axle queries go through the axle manager afresh at each
 * call and give null or an empty list when there is none. GetAllComponents works the other way
 * round and hands the controller to what sits below the root.
 */
#include "vehicle/Scripts/Base/Motra_MainComponent.h"

#include "vehicle/Scripts/Interface/IMotra_UpgradeComponent.h"
#include "vehicle/Scripts/Others/Motra_AllUnder.h"
#include "vehicle/Scripts/Others/Motra_GetBounds.h"
#include "vehicle/Scripts/Vehicle/Motra_Axles.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Differential.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

Body& Motra_MainComponent::Rigid() const {
    Cached(rigid_, [this] { return Object().Get<Body>(); });
    return *rigid_;
}

const std::vector<Ref<Motra_Differential>>& Motra_MainComponent::Differentials() const {
    // Even an empty result is kept until UpdateDifferentials drops it, so a differential added
    // later shows up only after that call.
    if (!differentials_) differentials_ = AllUnder<Motra_Differential>(Object());
    std::erase(*differentials_, nullptr);
    return *differentials_;
}

const std::vector<Ref<Motra_WheelCollider>>& Motra_MainComponent::AllWheelColliders() const {
    std::erase(allWheelColliders_, nullptr);
    // An empty list is searched for again at each read, unlike that of the differentials.
    if (allWheelColliders_.empty()) allWheelColliders_ = AllUnder<Motra_WheelCollider>(Object());
    return allWheelColliders_;
}

int Motra_MainComponent::ActiveDifferentials() const {
    return std::ranges::count_if(Differentials(), [](const Motra_Differential* differential) {
        return differential->IsRunning() && differential->connectedAxle;
    });
}

Motra_Axle* Motra_MainComponent::OutermostAxle(float direction) const {
    Motra_Axles* manager = AxleManager();
    if (!manager || manager->Axles().size() < 2) return nullptr;

    Motra_Axle* outermost = nullptr;
    float furthest = std::numeric_limits<float>::lowest();
    for (Motra_Axle* axle : manager->Axles()) {
        const Motra_WheelCollider* wheel = axle->leftWheelCollider ? axle->leftWheelCollider : axle->rightWheelCollider;
        if (!wheel) continue;
        const float reach = wheel->Object().LocalPosition().z * direction;
        if (reach < furthest) continue;
        furthest = reach;
        outermost = axle;
    }
    return outermost;
}

// The list is a reused field, so calling the same getter inside a loop over its result would
// invalidate that loop.
const Motra_MainComponent::AxleList& Motra_MainComponent::Collect(AxleList& list, bool Motra_Axle::*flag) const {
    list.clear();
    if (Motra_Axles* manager = AxleManager())
        for (Motra_Axle* axle : manager->Axles())
            if (axle->*flag) list.push_back(axle);
    return list;
}

const Motra_MainComponent::AxleList& Motra_MainComponent::PoweredAxles() const {
    return Collect(poweredAxles_, &Motra_Axle::isPower);
}

const Motra_MainComponent::AxleList& Motra_MainComponent::BrakedAxles() const {
    return Collect(brakedAxles_, &Motra_Axle::isBrake);
}

const Motra_MainComponent::AxleList& Motra_MainComponent::SteeredAxles() const {
    return Collect(steeredAxles_, &Motra_Axle::isSteer);
}

const Motra_MainComponent::AxleList& Motra_MainComponent::HandbrakedAxles() const {
    return Collect(handbrakedAxles_, &Motra_Axle::isHandbrake);
}

Vec3 Motra_MainComponent::CenterPosition() {
    // The marker is a child and travels with the vehicle, so later calls need no new measurement.
    if (!centerPosition_) {
        const Bounds bounds = Motra_GetBounds::GetWorldBounds(Object());
        centerPosition_ = &Object().AddChild("_CenterPosition");
        if (!bounds.IsEmpty()) centerPosition_->SetPosition(bounds.Center());
    }
    return centerPosition_->Position();
}

void Motra_MainComponent::GetAllComponents() {
    auto* car = As<Motra_CarController>();
    for (auto* module : Object().GetAllInChildren<IMotra_Component>(Search::InactiveToo)) module->Initialize(car);
    for (auto* manager : Object().GetAllInChildren<IMotra_UpgradeComponent>(Search::InactiveToo))
        manager->Initialize(car);
}
