/*
 * Hangs a machine on a fixed hinge body in the first frame, then lets the derived class push it in
 * each physics step through `Drive`.
 */
#include "vehicle/Scripts/Others/Motra_CrashMachine.h"

#include "engine/core/Log.h"
#include "engine/physics/Joint.h"

void Motra_CrashMachine::ApplyDefaults() {
    if (!hingePoint) hingePoint = &Object().AddChild("Hinge Point");
}

// With length 2 and speed 1 it is 0 at time 0 and peaks at 2 after about 1.57 s.
float Motra_CrashMachine::Stroke(float length, float speed) { return length * std::sin(Clock::GameTime() * speed); }

void Motra_CrashMachine::OnFirstFrame() {
    rigid = Object().Get<Body>();
    AttachHinge(CreateHinge());
}

void Motra_CrashMachine::OnPhysicsStep() {
    if (rigid) Drive(*rigid);
}

Body& Motra_CrashMachine::CreateHinge() const {
    SceneObject& hinge = SceneObject::Create("Hinge_" + Object().name);
    hinge.SetPose(hingePoint ? hingePoint->WorldPose() : Object().WorldPose());
    // Kinematic and without gravity, so the machine's pull can't move it.
    return hinge.Add<Body>([](Body& body) {
        body.kinematic = true;
        body.useGravity = false;
    });
}

void Motra_CrashMachine::AttachHinge(Body& hinge) {
    if (auto* joint = Object().Get<Joint>()) {
        joint->connectedBody = &hinge;
        joint->connectedAnchor = Vec3();
        return;
    }
    Log::Info(
        "Configurable Joint of the {} not found! Be sure this gameobject has Configurable Joint with right config.",
        Object().name);
    // A hammer without its joint would be pushed about loose, so it stops; other machines run on.
    if (NeedsJoint()) SetEnabled(false);
}
