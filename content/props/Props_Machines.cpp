/*
 * Builds crash machines from a fixed portal or frame and moving children, plus a plain wall that
 * has no body. Each moving part gets its mesh and colliders first. AddMachine then adds a body, a
 * fully locked joint and the machine component, and the caller tunes the component and frees just
 * the motion that the machine needs. Without that last step the part could not move at all.
 */
#include "content/props/PropMesh.h"
#include "content/props/Props.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "vehicle/Scripts/Others/Motra_CrashHammer.h"
#include "vehicle/Scripts/Others/Motra_CrashPress.h"
#include "vehicle/Scripts/Others/Motra_CrashShredder.h"

namespace {

/// Makes `part` a heavy body, held at its origin by a joint that has yet to be given its freedom.
template <class Machine>
Machine& AddMachine(SceneObject& part, float mass) {
    part.Add<Body>().mass = mass;
    part.Add<Joint>().SetAllMotions(JointMotion::Locked);
    auto& machine = part.Add<Machine>();
    // Runs before the reference is returned, so that the values a caller sets afterwards are the
    // ones that stand.
    machine.ApplyDefaults();
    return machine;
}

// The child's origin is the pivot, so the rod and head hang at negative y. With a height of 7 the
// reach is 6.05, which leaves the head's middle 0.95 above the ground. The head alone is solid;
// the rod is just drawn.
void AddPendulum(SceneObject& root, float height) {
    const float reach = height - 0.95f;
    const Vec3 head = -kUp * reach;
    SceneObject& pendulum = root.AddChild("Pendulum", kUp * height);
    PropMesh mesh;
    mesh.Painted(Palette::steel).Box(head / 2.f, {0.3f, reach, 0.3f});
    mesh.Painted(Palette::darkSteel).Cylinder(-kForward * 0.5f, kForward * 0.5f, 0.4f);
    mesh.StripedBar(head, {2, 1.2f, 1.5f});
    for (float x : {-1.1f, 1.1f})
        mesh.Painted(Palette::steel).BevelledBox(head + kRight * x, {0.3f, 1.35f, 1.65f}, 0.1f);
    mesh.AddTo(pendulum);
    AddSolidBox(pendulum, head, {2.5f, 1.3f, 1.6f});

    auto& hammer = AddMachine<Motra_CrashHammer>(pendulum, 6000);
    hammer.torque = kRight;
    hammer.length = 2.8f;
    // Pushed in time with its own swing, which is a little slower than that of a small one.
    hammer.speed = 0.94f * std::sqrt(-Physics::kGravity.y / reach);
    pendulum.Get<Body>()->linearDamping = 0.35f;
    Joint& joint = *pendulum.Get<Joint>();
    joint.axis = kForward;
    // Frees the turn about the joint's axis, which is z, so the head sweeps along x and stays
    // between the frames. At 65 degrees it has risen by about 3.5.
    joint.angularMotion[0] = JointMotion::Limited;
    joint.lowAngle.x = -65;
    joint.highAngle.x = 65;
}

void BuildHammer(SceneObject& root) {
    constexpr float kHeight = 7;
    // The pendulum swings between two frames.
    for (float z : {-1.8f, 1.8f}) {
        SceneObject& frame = root.AddChild("Frame", kForward * z);
        PropMesh mesh;
        AddPortal(frame, mesh, "HAMMER", Palette::red, 8, kHeight - 0.65f);
        // Each frame carries half of the axle. For z = 1.8 it runs from local -0.5 to -1.8, which
        // is the root's z = 0, where it meets the other half.
        mesh.Painted(Palette::chrome)
            .Cylinder(kUp * kHeight - kForward * (Sign(z) * 0.5f), Vec3(0, kHeight, -z), 0.18f);
        mesh.AddTo(frame);
    }
    AddPendulum(root, kHeight);
}

void BuildPress(SceneObject& root) {
    constexpr float kStroke = 2.2f, kLowest = 1, kThickness = 0.7f, kHeight = 5.6f;
    PropMesh frame;
    AddPortal(root, frame, "PRESS", Palette::blue, 5, kHeight);
    frame.Bay({4.4f, 5}, Palette::markingYellow);
    frame.Painted(Palette::darkSteel).Cylinder(kUp * 4.1f, kUp * kHeight, 0.44f);
    frame.Painted(Palette::darkSteel).Cylinder(kUp * (kHeight + 1.3f), kUp * (kHeight + 1.8f), 0.44f);
    frame.AddTo(root);

    // The origin is the middle of the stroke: 1 + 0.35 + 1.1 = 2.45. From there the ram moves 1.1
    // either way, so its underside travels between 1 and 3.2.
    SceneObject& ram = root.AddChild("Ram", kUp * (kLowest + kThickness / 2 + kStroke / 2));
    PropMesh mesh;
    mesh.StripedBar({}, {4, kThickness, 4.4f});
    mesh.Painted(Palette::steel).BevelledBox(kUp * (kThickness / 2), {3.7f, 0.3f, 4.1f}, 0.12f);
    // The rod's top is 2.9 above the ram's middle, so at the lowest point it is at 4.25, still
    // inside the sleeve that starts at 4.1. A longer stroke needs a longer rod or sleeve.
    mesh.Painted(Palette::chrome).Cylinder({}, kUp * 2.9f, 0.26f);
    mesh.AddTo(ram);
    AddSolidBox(ram, {}, {4, kThickness, 4.4f});

    auto& press = AddMachine<Motra_CrashPress>(ram, 8000);
    press.length = 16;
    press.speed = 1.1f;
    // With gravity on, the ram's own weight would keep pulling it towards the lower limit.
    ram.Get<Body>()->useGravity = false;
    Joint& joint = *ram.Get<Joint>();
    joint.linearMotion[1] = JointMotion::Limited;
    joint.linearLimit = kStroke / 2;
}

void AddDrum(SceneObject& root, float side) {
    constexpr float kRadius = 0.8f, kHeight = 1.7f;
    SceneObject& drum = root.AddChild("Drum", {side * 2, 0.12f + kHeight / 2, 0});
    PropMesh mesh;
    mesh.Painted(Palette::darkSteel).Cylinder(-kUp * (kHeight / 2), kUp * (kHeight / 2), kRadius, 16);
    mesh.Painted(Palette::amber).Cone(kUp * (kHeight / 2), kUp * (kHeight / 2 + 0.2f), kRadius + 0.05f, 0.3f, 16);
    for (float yaw = 0; yaw < 360; yaw += 60) {
        const auto column = mesh.At({}, FromEuler(0, yaw, 0));
        for (float y : {-0.6f, -0.2f, 0.2f, 0.6f})
            mesh.Painted(Palette::chrome).Cone({0, y, kRadius - 0.05f}, {0, y, kRadius + 0.5f}, 0.19f, 0.02f, 4);
    }
    mesh.AddTo(drum);
    // A box through the drum's middle covers two opposite columns of teeth, so three boxes serve
    // all six. Each is 2.5 long and ends 0.05 short of the tips at 1.3. They are the drum's only
    // colliders, which leaves notches between the teeth.
    for (float yaw : {0.f, 60.f, 120.f})
        AddSolidBox(drum.AddChild("Teeth", {}, FromEuler(0, yaw, 0)), {}, {0.4f, kHeight, 2 * kRadius + 0.9f});

    auto& shredder = AddMachine<Motra_CrashShredder>(drum, 9000);
    // The sign of `side` makes the two drums turn in opposite directions.
    shredder.direction = kUp * side;
    shredder.force = 12;
    drum.Get<Joint>()->angularMotion[1] = JointMotion::Free;
}

void BuildShredder(SceneObject& root) {
    PropMesh mesh;
    AddPortal(root, mesh, "SHREDDER", Palette::rust, 7.2f, 3.6f);
    for (float side : {-1.f, 1.f}) {
        // The shafts belong to the root's mesh, so they stand still while the drums turn round
        // them.
        mesh.Painted(Palette::steel).Cylinder({side * 2, 0, 0}, {side * 2, 3.6f, 0}, 0.18f);
        AddDrum(root, side);
    }
    mesh.AddTo(root);
}

void BuildCrashWall(SceneObject& root) {
    constexpr Vec3 kSize{12, 2.4f, 2};
    PropMesh mesh;
    mesh.Painted(Palette::concrete).BevelledBox(kUp * (kSize.y / 2), kSize, 0.1f);
    mesh.StripedBar(kUp * 0.8f, {kSize.x - 0.6f, 0.9f, kSize.z + 0.04f});
    mesh.Sign("CRASH TEST", kUp * (kSize.y + 0.6f), {8, 1.2f, 0.4f}, Palette::darkSteel);
    mesh.AddTo(root);
    AddSolidBox(root, kUp * (kSize.y / 2), kSize);
}

}  // namespace

void Props::RegisterMachines() {
    Template::Register("Props/Hammer", BuildHammer);
    Template::Register("Props/Press", BuildPress);
    Template::Register("Props/Shredder", BuildShredder);
    Template::Register("Props/CrashWall", BuildCrashWall);
}
