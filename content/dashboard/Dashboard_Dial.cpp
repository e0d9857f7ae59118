/*
 * Draws the round instrument: rev counter, speed and gear readouts, warning lamps, and gauges for
 * nitrous and fuel. All of it is laid out around the dial's middle by bearings, with the rev scale
 * running clockwise from -120 to 120 degrees and the two gauges in the opening at the bottom.
 * AddDial hands the widgets to the manager, which moves and fills most of them; RevArcs updates
 * the rev arcs itself from the manager's current car.
 */
#include "content/dashboard/Dashboard.h"
#include "vehicle/Scripts/UI/Motra_UIManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

using namespace Ui;

namespace {

// 9000 revs over 240 degrees make about 26.7 degrees per thousand. Needle, arcs and ticks all
// derive from these, so they stay in step.
constexpr float kRadius = 120, kSweep = 240, kFullRevs = 9000;
constexpr float kRedLine = 0.9f;  ///< of the engine's highest speed

/// The arc that trails the needle, and the red zone of the engine in use.
class RevArcs : public Component {
    COMPONENT(RevArcs, Component)
public:
    static constexpr int kOrder = 1;

    Ref<Motra_UIManager> hud;
    Ref<Image> revs, redZone;

    FIELDS(hud, revs, redZone)

private:
    void OnLateFrame() override {
        // Fetched anew each frame, so the arcs follow a change of car. Without a car they keep
        // their last state.
        const Motra_CarController* car = hud->carController;
        if (!car) return;
        // An engine with a maximum of 7000 gets its red line at 6300, which is 0.7 of the scale,
        // so the red zone fills 0.3 of the sweep, or 72 degrees.
        const float limit = kRedLine * car->maxEngineRPM;
        revs->SetFillAmount(car->engineRPM / kFullRevs);
        // Stays in the accent colour up to 85% of the red line and is fully red on reaching it;
        // with a limit of 6300 the change starts at 5355.
        revs->color = Lerp(Theme::accent, Theme::danger, InverseLerp(0.85f * limit, limit, car->engineRPM));
        redZone->SetFillAmount(1 - limit / kFullRevs);
    }
};

/// `bearing` is in degrees clockwise from the top.
Vec2 Polar(float bearing, float radius) {
    // Sine goes to x and cosine to y, the reverse of the usual order, because bearings start at
    // the top: 0 gives (0, radius) and 90 gives (radius, 0).
    return Vec2(std::sin(bearing * kDegToRad), std::cos(bearing * kDegToRad)) * radius;
}

// `radius` is that of the outer edge. `from` is a bearing, and a negative `sweep` makes the arc
// fill anticlockwise.
Image& AddArc(Parent dial, std::string name, Color color, float radius, float width, float from, float sweep) {
    Image& arc = AddImage(dial, std::move(name), {.size = Vec2(2 * radius)}, color, Image::kRound);
    arc.ringWidth = width;
    arc.fill = Fill::Radial;
    arc.fillStart = from;
    arc.fillSweep = sweep;
    return arc;
}

Label& AddText(Parent dial, std::string name, std::string_view text, const Theme::Type& type, Vec2 at) {
    return AddLabel(dial, std::move(name), text, type.Centered(), {.position = at});
}

void AddScale(Parent dial) {
    // One tick per 500 revs, so this has to change along with kFullRevs.
    constexpr int kTicks = 18;
    for (int i = 0; i <= kTicks; ++i) {
        const bool whole = i % 2 == 0;
        // Tick 0 lies at -120 degrees, tick 9 at the top and tick 18 at 120.
        const float bearing = kSweep * (static_cast<float>(i) / kTicks - 0.5f), length = whole ? 9 : 5;
        // A tick is placed by its middle, so half its length is taken off to let long and short
        // ones end at the same radius of 104.
        const Spot spot{.position = Polar(bearing, 104 - length / 2), .size = {whole ? 2.5f : 1.5f, length}};
        // Rotation about z runs anticlockwise and bearings clockwise, hence the minus.
        AddImage(dial, "Tick", spot, whole ? Theme::ink : Theme::muted).Object().SetLocalEuler({0, 0, -bearing});
        // Even ticks carry the thousands, 0 to 9.
        if (whole) AddText(dial, "Figure", std::to_string(i / 2), Theme::body.Bold().Sized(15), Polar(bearing, 83));
    }
}

void AddRevCounter(Image& dial, Motra_UIManager& hud) {
    constexpr float kOuter = kRadius - 5, kWidth = 8;
    AddArc(dial, "Track", Theme::track, kOuter, kWidth, -kSweep / 2, kSweep);
    auto& arcs = dial.Object().Add<RevArcs>();
    arcs.hud = &hud;
    // Starts at the end of the scale and fills backwards, so that its fill is the share of the
    // scale beyond the red line. It is added before the revs, which are drawn over it.
    arcs.redZone = &AddArc(dial, "Red zone", Theme::danger.WithAlpha(0.6f), kOuter, kWidth, kSweep / 2, -kSweep);
    arcs.revs = &AddArc(dial, "Revs", Theme::accent, kOuter, kWidth, -kSweep / 2, kSweep);
    AddScale(dial);

    // An empty box at the dial's middle. The tip is its child, 104 above it, so turning the box
    // swings the tip around the scale.
    SceneObject& needle = AddBox(dial, "Needle").Object();
    needle.SetLocalEuler({0, 0, kSweep / 2});
    Image& tip = AddImage(needle, "Tip", {.position = {0, 104}, .size = {5, 28}}, Colors::white, Image::kRound);
    tip.shadow = Theme::accent.WithAlpha(0.7f);
    tip.shadowSize = 9;
    // Despite the field's name, the needle shows revs. The multiplier is degrees per rev: 4500
    // revs give -120, which from the resting angle of +120 points straight up.
    hud.speedometer = {.needle = &needle, .multiplierRotation = -kSweep / kFullRevs};
}

void AddReadouts(Parent dial, Motra_UIManager& hud) {
    // The texts here and below are only what shows until the manager writes its own.
    hud.speedText = &AddText(dial, "Speed", "0", Theme::display.Sized(58).Digits(), {0, 6});
    hud.speedUnitText = &AddText(dial, "Unit", "", Theme::overline.Sized(13), {0, -27});
    Image& chip = AddImage(dial, "Gear", {.position = {0, -56}, .size = {40, 34}}, Theme::accent, 10);
    hud.gearText = &AddText(chip, "Text", "N", Theme::heading.Sized(26).In(Theme::onAccent), {});
}

/// The tag holds a lamp's hue, since the dashboard sets the label's own colour to light it.
void AddTellTales(Parent dial, Motra_UIManager& hud) {
    const auto add = [&](std::string name, std::string_view sign, std::string_view hue, float size, Vec2 at) {
        // Gives, for example, "<color=#ffc23d>ABS</color>". Icons are glyphs, so they go through
        // the same path as words.
        const std::string text = fmt::format("<color=#{}>{}</color>", hue, sign);
        // Starts almost transparent, which is the unlit look.
        return &AddText(dial, std::move(name), text, Theme::body.Bold().Sized(size).In(Colors::white.WithAlpha(0.2f)),
                        at);
    };
    constexpr std::string_view kGreen = "5cf09a", kBlue = "6cc4ff", kAmber = "ffc23d";
    hud.left = add("Left", Icons::arrowLeft, kGreen, 26, {-32, 46});
    hud.headlights = add("Headlights", Icons::lights, kBlue, 22, {0, 52});
    hud.right = add("Right", Icons::arrowRight, kGreen, 26, {32, 46});
    hud.ABS = add("ABS", "ABS", kAmber, 13, {-33, -87});
    hud.ESP = add("ESP", "ESP", kAmber, 13, {0, -87});
    hud.TCS = add("TCS", "TCS", kAmber, 13, {33, -87});
}

/// It fills from the bottom of the dial up one side: -1 is the left.
Image& AddGauge(Parent dial, std::string name, Icons::Icon icon, Color color, float side) {
    // The left gauge runs from bearing 184 to 233 and the right one from 176 to 127. That leaves 8
    // degrees between them at the bottom and 7 between each and the end of the rev scale.
    const float from = 180 - 4 * side, sweep = -49 * side;
    AddArc(dial, "Track", Theme::track, kRadius - 5, 8, from, sweep);
    AddIcon(dial, icon, 19, color, {.position = {62 * side, -70}});
    return AddArc(dial, std::move(name), color, kRadius - 5, 8, from, sweep);
}

}  // namespace

void Dashboard::AddDial(Parent parent, Motra_UIManager& hud, Vec2 anchor, Vec2 inset, float scale) {
    const Spot spot = Spot::At(anchor, inset, Vec2(2 * kRadius));
    Image& dial = AddImage(parent, "Dial", spot, Theme::glass.WithAlpha(0.8f), Image::kRound);
    // Scales the children too, so the numbers in the helpers are for a dial 240 wide; at the touch
    // layout's 0.68 it shows about 163 wide.
    dial.Object().SetLocalScale(Vec3(scale));
    dial.outline = Theme::hairline;
    dial.shadow = Colors::black.WithAlpha(0.2f);

    AddRevCounter(dial, hud);
    AddReadouts(dial, hud);
    AddTellTales(dial, hud);
    hud.NOS = &AddGauge(dial, "Nitrous", Icons::flash, Theme::info, -1);
    hud.gas = &AddGauge(dial, "Fuel", Icons::fuel, Theme::good, 1);
}
