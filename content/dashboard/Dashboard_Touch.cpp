/*
 * Builds the on-screen controls for driving by touch: pedals, arrows, a steering wheel, a joystick
 * and a set of switches. AddTouchControls puts them in one hidden box and stores the driving ones
 * in Motra_MobileInputs, which also gets the box. Each pedal is an invisible touch area with a
 * smaller visible face inside; a Motra_UIController on the area supplies the input, and PedalGlow
 * reads it every frame to colour the face.
 */
#include "content/dashboard/Dashboard.h"
#include "content/dashboard/Switches.h"
#include "engine/ui/PointerRelay.h"
#include "vehicle/Scripts/Inputs/Motra_InputManager.h"
#include "vehicle/Scripts/Inputs/Motra_MobileInputs.h"
#include "vehicle/Scripts/UI/Motra_UIController.h"
#include "vehicle/Scripts/UI/Motra_UIManager.h"
#include "vehicle/Scripts/UI/Motra_UI_Joystick.h"
#include "vehicle/Scripts/UI/Motra_UI_SteeringWheelController.h"

using namespace Ui;
using namespace Dashboard;

namespace {

/// A control takes touches this far around what it shows, so that neighbours leave no gap for the camera's drag.
constexpr float kReach = 8;
constexpr Color kFace = Theme::glass.WithAlpha(0.46f), kEdge = Colors::white.WithAlpha(0.42f);
constexpr Color kMark = Colors::white.WithAlpha(0.85f);

/// Lights a pedal as far as it is down.
class PedalGlow : public Component {
    COMPONENT(PedalGlow, Component)
public:
    Ref<Motra_UIController> pedal;
    Ref<Image> face;
    Color lit;

    FIELDS(pedal, face, lit)

private:
    void OnLateFrame() override {
        face->color = Lerp(kFace, lit.WithAlpha(0.62f), pedal->input);
        face->outline = Lerp(kEdge, lit, pedal->input);
        // Shrinks by up to 5% so that the pedal seems to give way under the finger.
        face->Object().SetLocalScale(Vec3(Lerp(1, 0.95f, pedal->input)));
    }
};

/// The keys that have no kind of dashboard button.
class ExtraKeys : public Component {
    COMPONENT(ExtraKeys, Component)
public:
    void LookBack(bool held) { Motra_InputManager::LookBackCamera(held); }
    void HighBeam() { Motra_InputManager::HighBeamHeadlights(); }

private:
    // If the controls vanish under a held finger, the release may never arrive, so the view is
    // turned forward here. It runs whether or not the button was held.
    void OnDisable() override { LookBack(false); }
};

// `margin` is the strip between the touch area's border and the visible face.
Image& AddFace(Parent parent, const Insets& margin, float radius) {
    Image& face = AddImage(parent, "Face", Spot::Fill(margin), kFace, radius);
    face.outline = kEdge;
    face.outlineWidth = 2;
    return face;
}

struct Pedal {
    Motra_UIController* control;
    Image& face;
};

/// `inset` and `size` are those of what it shows. One that stands near an edge of the screen reaches to that edge.
Pedal AddPedal(Parent parent, std::string name, Vec2 corner, Vec2 inset, Vec2 size, float radius, Color lit) {
    // For the gas pedal, 28 from both edges and given a kMargin of at least that, the area becomes
    // 132 + 28 + 8 = 168 wide and 206 + 28 + 8 = 242 high, and starts right in the corner.
    const auto reach = [](float toEdge) { return toEdge <= Theme::kMargin ? toEdge : kReach; };
    const Vec2 outer(reach(inset.x), reach(inset.y));
    // The wide margins belong on the side of the screen's edge: left and bottom for the left
    // corner, right and bottom for any other.
    const Insets margin = corner == Anchor::BottomLeft ? Insets(outer.x, kReach, kReach, outer.y)
                                                       : Insets(kReach, kReach, outer.x, outer.y);
    SceneObject& area =
        AddBox(parent, std::move(name), Spot::At(corner, inset - outer, size + margin.Total())).Object();

    auto& glow = area.Add<PedalGlow>();
    // Sits on the area and not on the face, so that touches in the margin count too.
    glow.pedal = &area.Add<Motra_UIController>();
    // Arrows lower the sensitivity afterwards and keep this gravity.
    glow.pedal->sensitivity = glow.pedal->gravity = 9;
    glow.face = &AddFace(area, margin, radius);
    glow.lit = lit;
    return {glow.pedal, *glow.face};
}

Motra_UIController* AddFootPedal(Parent parent, std::string name, Vec2 inset, Vec2 size, Color lit, Icons::Icon icon,
                                 std::string_view caption) {
    const Pedal pedal = AddPedal(parent, std::move(name), Anchor::BottomRight, inset, size, 28, lit);
    AddIcon(pedal.face, icon, 64, kMark, {.position = {0, 12}});
    AddLabel(pedal.face, "Text", caption, Theme::overline.In(kMark).Sized(16), Spot::At(Anchor::Bottom, {0, 16}));
    return pedal.control;
}

Motra_UIController* AddRoundPedal(Parent parent, std::string name, Vec2 inset, Color lit, Icons::Icon icon) {
    const Pedal pedal = AddPedal(parent, std::move(name), Anchor::BottomRight, inset, Vec2(100), Image::kRound, lit);
    AddIcon(pedal.face, icon, 48, Lerp(lit, Colors::white, 0.35f));
    return pedal.control;
}

Motra_UIController* AddArrow(Parent parent, std::string name, float x, Icons::Icon icon) {
    const Pedal pedal = AddPedal(parent, std::move(name), Anchor::BottomLeft, {x, 28}, Vec2(148), 36, Theme::accent);
    AddIcon(pedal.face, icon, 104, kMark);
    // Slow enough for a tap to be a small correction, and quick to straighten up.
    pedal.control->sensitivity = 4;
    return pedal.control;
}

void AddPedals(Parent parent, Motra_MobileInputs& inputs) {
    // Touch areas meet without overlapping: this one ends at 28 + 132 + 8 = 168 from the right,
    // where the brake's begins at 176 - 8.
    inputs.throttle = AddFootPedal(parent, "Throttle", {28, 28}, {132, 206}, Theme::good, Icons::doubleUp, "GAS");
    inputs.brake = AddFootPedal(parent, "Brake", {176, 28}, {148, 136}, Theme::danger, Icons::doubleDown, "BRAKE");
    // Centred over the gas pedal, as 44 + 50 and 28 + 66 are both 94.
    inputs.nos = AddRoundPedal(parent, "Nitrous", {44, 250}, Theme::info, Icons::flash);
    inputs.ebrake = AddRoundPedal(parent, "Handbrake", {184, 180}, Theme::accent, Icons::handbrake);
    inputs.left = AddArrow(parent, "Left", 28, Icons::left);
    // Begins where the left arrow's area ends: 28 + 148 + 8 = 184 = 192 - 8.
    inputs.right = AddArrow(parent, "Right", 192, Icons::right);
}

Motra_UI_SteeringWheelController& AddWheel(Parent parent) {
    constexpr float kRadius = 116, kRim = 30, kHub = 34;
    Widget& area = AddBox(parent, "Wheel", Spot::At(Anchor::BottomLeft, {20, 0}, {300, 280}));
    Image& rim = AddImage(area, "Rim", {.size = Vec2(2 * kRadius)}, kFace, Image::kRound);
    rim.ringWidth = kRim;
    // A ring has no outline of its own here, so two thin circles at radius 116 and 86 draw its
    // outer and inner edge.
    for (const float radius : {kRadius, kRadius - kRim})
        AddImage(rim, "Edge", {.size = Vec2(2 * radius)}, kEdge, Image::kRound).ringWidth = 2;
    // No spoke at the top, where the accent mark shows how far the wheel is turned.
    for (const float angle : {90, 180, 270}) {
        SceneObject& spoke = AddBox(rim, "Spoke").Object();
        spoke.SetLocalEuler({0, 0, angle});
        // Spans from the hub at 34 to the rim's inside at 86: 52 long with its middle at 60, drawn
        // in by 1.
        const Spot bar{.position = {0, (kRadius - kRim + kHub) / 2 - 1}, .size = {26, kRadius - kRim - kHub}};
        AddImage(spoke, "Bar", bar, kFace).outline = kEdge;
    }
    // The margin of 116 - 34 = 82 on each side leaves a hub of radius 34.
    AddFace(rim, kRadius - kHub, Image::kRound);
    AddImage(rim, "Mark", {.position = {0, kRadius - kRim / 2}, .size = {12, kRim - 8}}, Theme::accent, 4);

    auto& wheel = area.Object().Add<Motra_UI_SteeringWheelController>();
    // Only the rim and what hangs from it is handed over as the wheel, while the component sits on
    // the larger area around it.
    wheel.steeringWheelRect = &rim.GetWidget();
    // As far as a thumb turns without lifting.
    wheel.steeringWheelMaximumsteerAngle = 110;
    wheel.steeringWheelResetPosSpeed = 6;
    wheel.steeringWheelCenterDeadZoneRadius = 20;
    return wheel;
}

Motra_UI_Joystick& AddJoystick(Parent parent) {
    Widget& area = AddBox(parent, "Joystick", Spot::At(Anchor::BottomLeft, {}, {340, 280}));
    // Margins of 70 and 40 leave 340 - 140 = 200 by 280 - 80 = 200, so the rounded face is a
    // circle.
    Image& base = AddFace(area, {70, 40}, Image::kRound);
    AddIcon(base, Icons::left, 44, kMark, Spot::At(Anchor::Left, {4, 0}));
    AddIcon(base, Icons::right, 44, kMark, Spot::At(Anchor::Right, {4, 0}));
    Image& knob = AddImage(base, "Knob", {.size = Vec2(88)}, kMark, Image::kRound);
    knob.shadow = Colors::black.WithAlpha(0.3f);

    auto& joystick = area.Object().Add<Motra_UI_Joystick>();
    joystick.backgroundSprite = &base.GetWidget();
    joystick.handleSprite = &knob.GetWidget();
    return joystick;
}

/// The lights lie under the car, and the views above the right thumb.
void AddSwitches(SceneObject& parent) {
    // Lives on the controls' own object, so hiding them disables it and ends a look back.
    auto& keys = parent.Add<ExtraKeys>();
    const auto underCar = [&](std::string name, Icons::Icon icon, float x) -> Button& {
        return AddIconButton(parent, std::move(name), icon, Spot::At(Anchor::Bottom, {x, 28}));
    };
    // The four are spaced 66 apart, evenly about the middle of the screen.
    ShowState(MakeSwitch(underCar("Headlights", Icons::lights, -99), Switch::Headlights));
    MakeSwitch(underCar("Indicate left", Icons::arrowLeft, -33), Switch::LeftIndicator);
    MakeSwitch(underCar("Indicate right", Icons::arrowRight, 33), Switch::RightIndicator);
    MakeSwitch(underCar("Hazard", Icons::hazard, 99), Switch::HazardLights);

    const auto atEdge = [&](std::string name, Icons::Icon icon, Vec2 inset) -> Button& {
        return AddIconButton(parent, std::move(name), icon, Spot::At(Anchor::BottomRight, inset));
    };
    atEdge("High beam", Icons::beam, {96, 434}).onClick.Bind(&keys, &ExtraKeys::HighBeam);
    MakeSwitch(atEdge("Camera", Icons::cameraSwitch, {28, 368}), Switch::ChangeCamera);
    // Needs press and release separately, since the view lasts only as long as the button is held;
    // a click would tell of neither.
    auto& lookBack = atEdge("Look back", Icons::eye, {96, 368}).Object().Add<PointerRelay>();
    lookBack.onDown.Bind(&keys, &ExtraKeys::LookBack, true);
    lookBack.onUp.Bind(&keys, &ExtraKeys::LookBack, false);
}

}  // namespace

// Runs for the key layout as well, so the controls exist if touch is turned on later.
void Dashboard::AddTouchControls(Motra_UIManager& hud) {
    hud.mobileControllers = &AddBox(hud, "Touch").Object();
    // Stays on the outer box, which is active, and gets the inner one as `mobileCanvas` to show or
    // hide.
    auto& inputs = hud.mobileControllers->Add<Motra_MobileInputs>();
    SceneObject& controls = AddBox(inputs, "Controls").Object();
    controls.SetActive(false);
    inputs.mobileCanvas = &controls;
    AddPedals(controls, inputs);
    inputs.steeringWheel = &AddWheel(controls);
    inputs.joystick = &AddJoystick(controls);
    AddSwitches(controls);
}
