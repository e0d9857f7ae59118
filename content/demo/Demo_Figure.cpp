#include "content/demo/Demo.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Once.h"
#include "content/kit/StockMaterials.h"
#include "content/vehicles/VehicleBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/Scripts/Demo/Motra_CharacterController.h"
#include "vehicle/Scripts/Demo/Motra_FigureAnimator.h"

namespace {

constexpr const char *kSteering = "Steering", *kShifting = "Shifting", *kDanger = "Danger", *kReversing = "Reversing";
constexpr Color kSuit = Color::Hex(0xd8402f);
/// From the driver's eyes.
constexpr Vec3 kHips{0, -0.6f, -0.06f}, kGearLever{0.34f, -0.52f, 0.3f};
/// From the hips.
constexpr Vec3 kNeck{0, 0.48f, -0.03f}, kRightShoulder{0.17f, 0.38f, 0};

/// A helmeted driver, whose origin is at the eyes.
class DriverFigure : public Motra_FigureAnimator {
    COMPONENT(DriverFigure, Motra_FigureAnimator)
public:
    Ref<SceneObject> torso, head, leftArm, rightArm;
    Vec3 wheel{};  ///< the steering wheel's middle

    FIELDS(torso, head, leftArm, rightArm, wheel)

private:
    void OnLateFrame() override {
        const float blend = Clock::FrameTime() * 12, steering = Get(kSteering);
        shifting_ = Lerp(shifting_, Get(kShifting), blend);
        bracing_ = Lerp(bracing_, Get(kDanger), blend);
        turnedRound_ = Lerp(turnedRound_, Get(kReversing), blend / 2);

        torso->SetLocalEuler({22 * bracing_, 30 * turnedRound_, -5 * steering});
        head->SetLocalEuler({20 * bracing_, Lerp(25 * steering, 100, turnedRound_), 0});
        const Vec3 grip = FromEuler(0, 0, -70 * steering) * kRight * 0.16f;
        Reach(*leftArm, wheel - grip);
        Reach(*rightArm, Lerp(wheel + grip, kGearLever, shifting_));
    }

    void Reach(SceneObject& arm, Vec3 hand) const {
        const Vec3 target = Object().ToWorld(hand);
        arm.LookAt(target);
        arm.SetLocalScale({1, 1, Distance(arm.Position(), target)});
    }

    float shifting_ = 0, bracing_ = 0, turnedRound_ = 0;
};

SceneObject& AddLimb(SceneObject& parent, const std::string& name, Vec3 joint, void (*shape)(MeshBuilder&)) {
    SceneObject& limb = parent.AddChild(name, joint);
    const Shared<Mesh>& mesh = Once(name, [&] {
        MeshBuilder builder;
        builder.color = kSuit;
        shape(builder);
        return builder.Build();
    });
    MeshRenderer::AddTo(limb, mesh, StockMaterials::Satin());
    return limb;
}

void ShapeTorso(MeshBuilder& builder) { builder.BevelledBox({0, 0.22f, 0}, {0.36f, 0.46f, 0.2f}, 0.06f); }

void ShapeHelmet(MeshBuilder& builder) {
    builder.color = Colors::white;
    builder.Sphere({0, 0.1f, 0}, 0.125f);
    builder.color = Color::Hex(0x14181f);
    builder.BevelledBox({0, 0.11f, 0.075f}, {0.18f, 0.07f, 0.11f}, 0.025f);
}

/// A metre long, to be scaled to its reach.
void ShapeArm(MeshBuilder& builder) {
    builder.Cone({}, kForward * 0.86f, 0.055f, 0.036f, 8);
    builder.color = Colors::white;
    builder.BevelledBox(kForward * 0.93f, {0.07f, 0.08f, 0.2f}, 0.02f);
}

}  // namespace

void Demo::AddDriverFigure(const VehicleBuild& build) {
    SceneObject& seat = build.model.body->AddChild("Driver", build.model.driverCamera);
    auto& figure = seat.Add<DriverFigure>();
    figure.wheel = seat.ToLocal(build.model.steeringWheel->Position());
    figure.torso = &AddLimb(seat, "Torso", kHips, ShapeTorso);
    figure.head = &AddLimb(*figure.torso, "Head", kNeck, ShapeHelmet);
    figure.leftArm = &AddLimb(*figure.torso, "Left arm", kRightShoulder * Vec3(-1, 1, 1), ShapeArm);
    figure.rightArm = &AddLimb(*figure.torso, "Right arm", kRightShoulder, ShapeArm);

    auto& controller = build.root.Add<Motra_CharacterController>();
    controller.driverSteeringParameter = kSteering;
    controller.driverShiftingGearParameter = kShifting;
    controller.driverDangerParameter = kDanger;
    controller.driverReversingParameter = kReversing;
}
