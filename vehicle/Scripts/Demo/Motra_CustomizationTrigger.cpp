/*
 * Admits one vehicle at a time to the showroom, and forgets it once it is far enough from the
 * trigger.
 */
#include "vehicle/Scripts/Demo/Motra_CustomizationTrigger.h"

#include "engine/core/Log.h"
#include "vehicle/Scripts/Demo/Motra_CustomizationDemo.h"

namespace {

constexpr float kReopenDistance = 30;  // m

}  // namespace

void Motra_CustomizationTrigger::Admit(Motra_CarController& car) {
    if (vehicle_) return;
    Motra_CustomizationDemo* showroom = Motra_CustomizationDemo::Instance();
    // Returning here leaves the trigger open, as nothing has been hidden or remembered yet.
    if (!showroom) return Log::Error("Motra_CustomizationDemo couldn't be found in the scene.");
    showroom->EnableCustomization(car);
    if (trigger) trigger->SetActive(false);
    vehicle_ = &car;
}

void Motra_CustomizationTrigger::OnFrame() {
    // A vehicle that no longer exists reopens the trigger as well.
    if (vehicle_ && Distance(Object().Position(), vehicle_->Object().Position()) < kReopenDistance) return;
    if (trigger) trigger->SetActive(true);
    vehicle_ = nullptr;
}
