/*
 * Looks up the patch, the body and its wheels on the first frame, then shows or hides the patch on
 * each frame.
 */
#include "content/cars/ContactShadow.h"

#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "engine/render/MeshRenderer.h"

void ContactShadow::OnFirstFrame() {
    patch_ = Object().Get<MeshRenderer>();
    body_ = Object().GetInParents<Body>();
    if (!body_) return;
    const std::vector<Wheel*> wheels = body_->Object().GetAllInChildren<Wheel>(Search::InactiveToo);
    wheels_.assign(wheels.begin(), wheels.end());
}

void ContactShadow::OnFrame() {
    if (patch_ && body_) patch_->SetEnabled(StandsOnWheels());
}

bool ContactShadow::StandsOnWheels() const {
    // An up.y of 0.8 is a tilt of about 37 degrees.
    if (Object().Up().y < 0.8f) return false;
    if (body_->kinematic) return true;  // its wheels do not look for the ground
    const auto inTheAir = [](const Wheel* wheel) { return wheel && wheel->IsRunning() && !wheel->IsGrounded(); };
    // Of four wheels, two may be off the ground but not three; without wheels this is true.
    return std::ranges::count_if(wheels_, inTheAir) * 2 <= std::ssize(wheels_);
}
