/*
 * Ties the hood camera's joint to the vehicle's body, and turns off interpolation on the camera's
 * own body when asked.
 */
#include "vehicle/Scripts/Vehicle/Motra_HoodCamera.h"

#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

Routine Motra_HoodCamera::StopInterpolating() {
    co_await NextStep();
    if (auto* body = Object().Get<Body>()) body->interpolate = false;
}

void Motra_HoodCamera::CheckJoint() {
    auto* joint = Object().Get<Joint>();
    // A joint that is already connected is left alone, so the check can be repeated.
    if (!joint || joint->connectedBody) return;
    if (CarController()) {
        joint->connectedBody = &Car().Rigid();
        return;
    }
    Log::Error("Hood camera on {} has a ConfigurableJoint with no connected body. Removing joint and rigidbody.",
               Object().Root().name);
    // The joint goes before the body it acts on.
    Destroy(joint);
    Destroy(Object().Get<Body>());
}
