/*
 * Keeps the wheels' layer out of the prop's collisions from creation on, puts its body to sleep
 * whenever it is enabled, and lets a hard enough contact schedule its removal.
 */
#include "vehicle/Scripts/Others/Motra_Prop.h"

#include "engine/physics/Body.h"
#include "vehicle/Data/Motra_Settings.h"

namespace {

constexpr float kHardHit = 100;  // N s

}  // namespace

void Motra_Prop::IgnoreLayers() {
    const int wheels = Layers::Named(MotraSettings().MotraWheelColliderLayer);
    // Inactive children are searched too, because this runs only on creation and a collider may be
    // switched on later.
    for (Collider* collider : Object().GetAllInChildren<Collider>(Search::InactiveToo))
        collider->excludedLayers = collider->excludedLayers.With(wheels);
}

void Motra_Prop::OnEnable() {
    const Motra_Settings& settings = MotraSettings();
    if (settings.setLayers && !settings.MotraPropLayer.empty())
        Object().SetLayer(Layers::Named(settings.MotraPropLayer));
    if (auto* body = Object().Get<Body>()) body->Sleep();
}

void Motra_Prop::OnContactBegin(const Contact& contact) {
    if (destroyAfterCollision > 0 && Length(contact.impulse) >= kHardHit) Destroy(&Object(), destroyAfterCollision);
}
