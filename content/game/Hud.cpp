#include "content/game/Hud.h"

#include "content/game/CountdownEffects.h"
#include "content/game/HudScreens.h"
#include "content/ui/Kit.h"
#include "engine/core/Text.h"
#include "engine/storage/Resources.h"
#include "engine/ui/PointerRelay.h"
#include "game/Scripts/UI/Ostrel_UI_Manager.h"

using namespace Ui;

namespace {

using Hud = Ostrel_UI_Manager;
using Property = StateAnimation::Property;

constexpr Color kGlass = Theme::glass.WithAlpha(0.72f);  ///< small print needs more cover from busy streets
constexpr float kTop = 20, kStatusWidth = 316;
constexpr float kAlertsFromTop = 200;  ///< between the toasts and the horizon

Image& AddGlass(Parent parent, std::string name, const Spot& spot) {
    Image& panel = AddPanel(parent, std::move(name), spot, kGlass);
    panel.catchesPointer = false;
    panel.cornerRadius = 16;
    return panel;
}

// Top right

void AddMoneyAndButtons(Layout& column, Hud& hud) {
    Layout& row = AddRow(column, "Top", {}, 8);
    row.EditStyle().align = Anchor::Right;
    hud.moneyText = &AddBadge(row, "Money", Icons::wallet, "", {.size = {0, Theme::kControlHeight}, .grow = 1});

    auto& reset = AddIconButton(row, "Reset", Icons::restore).Object().Add<PointerRelay>();
    reset.onDown.Bind(&hud, &Hud::HoldResetButton, true);
    reset.onUp.Bind(&hud, &Hud::HoldResetButton, false);
    AddIconButton(row, "Pause", Icons::pause).onClick.Bind(&hud, &Hud::PauseGameButton);
}

Layout& AddMeterRow(Parent panel, std::string name, Icons::Icon icon, Color color) {
    Layout& row = AddRow(panel, std::move(name), {}, 10);
    AddIcon(row, icon, 22, color);
    return row;
}

/// Red and blue lamps that flash in turn.
SceneObject& AddSiren(Parent row) {
    Layout& siren = AddRow(row, "Siren", {}, 3);
    const auto lamp = [&](const char* name, Color color, float first, float second) {
        Image& image = AddImage(siren, name, Spot::Sized(20, 14), color, 5);
        image.shadow = color.WithAlpha(0.7f);
        image.shadowSize = 10;
        return StateAnimation::Track{Property::Alpha, {{{0, first}, {0.25f, second}, {0.5f, first}}}, &image.Object()};
    };
    const StateAnimation::State flash{
        "Flash", {lamp("Red", Theme::danger, 1, 0.2f), lamp("Blue", Theme::info, 0.2f, 1)}, true};
    siren.Object().Add<StateAnimation>().states = {flash};
    return siren.Object();
}

Label& AddScore(Layout& row, const std::string& name) {
    Layout& cell = AddColumn(row, name, Spot::Sized((kStatusWidth - 24) / 3, 0), 0);
    AddLabel(cell, "Caption", Text::Upper(name), Theme::overline.Sized(12).In(Theme::ink.WithAlpha(0.7f)).Centered());
    return AddLabel(cell, "Points", "0", Theme::heading.Sized(19).Digits().Centered());
}

void AddStatus(Canvas& canvas, Hud& hud) {
    Layout& column =
        AddColumn(canvas, "Status", Spot::At(Anchor::TopRight, {Theme::kMargin, kTop}, {kStatusWidth, 0}), 8);
    AddMoneyAndButtons(column, hud);

    Image& panel = AddGlass(column, "Car", {});
    MakeColumn(panel, {12, 10}, 5);
    hud.damageLabel = &panel.Object();

    Layout& health = AddMeterRow(panel, "Health", Icons::heart, Theme::good);
    hud.damageFillImage = &AddProgressBar(health, "Bar", Theme::good, Spot::Grow());
    Layout& felony = AddMeterRow(panel, "Felony", Icons::police, Theme::danger);
    hud.felonyFillImage = &AddProgressBar(felony, "Bar", Theme::danger, Spot::Grow());
    hud.sirenLightsImage = &AddSiren(felony);

    AddDivider(panel);
    Layout& scores = AddRow(panel, "Scores", {}, 0);
    hud.ingamePointsSpeedText = &AddScore(scores, "Speed");
    hud.ingamePointsDriftText = &AddScore(scores, "Drift");
    hud.ingamePointsStuntText = &AddScore(scores, "Stunt");
}

// Centre

struct Gauge {
    SceneObject& panel;
    Label& text;
    Image& fill;
};

/// An icon and a text over a bar.
Gauge AddGauge(Layout& parent, std::string name, Icons::Icon icon, Color color, float width) {
    Image& panel = AddGlass(parent, std::move(name), Spot::Sized(width, 0));
    MakeColumn(panel, {16, 8, 16, 12}, 4);
    Animate(panel, Entrance::Fade);
    Layout& row = AddRow(panel, "Reading", {}, 8);
    row.EditStyle().align = Anchor::Center;
    AddIcon(row, icon, 26, color);
    return {panel.Object(), AddLabel(row, "Text", "", Theme::title.Sized(28).Digits()),
            AddProgressBar(panel, "Bar", color, Spot::Sized(0, 6))};
}

void AddMissionReadouts(Canvas& canvas, Hud& hud) {
    Layout& row = AddRow(canvas, "Mission", Spot::At(Anchor::Top, {0, kTop}));
    hud.movablePanels.push_back(&row.GetWidget());

    const Gauge time = AddGauge(row, "Time", Icons::timer, Theme::accent, 180);
    hud.timeLabel = &time.panel;
    hud.timeText = &time.text;
    hud.timeFillImage = &time.fill;

    const Gauge progress = AddGauge(row, "Progress", Icons::flag, Theme::info, 210);
    hud.percentageLabel = &progress.panel;
    hud.percentageText = &progress.text;
    hud.percentageFillImage = &progress.fill;
}

void AddAlerts(Canvas& canvas, Hud& hud) {
    Layout& row = AddRow(canvas, "Alerts", Spot::At(Anchor::Top, {0, kAlertsFromTop}));
    hud.movablePanels.push_back(&row.GetWidget());

    const Gauge busting = AddGauge(row, "Busting", Icons::police, Theme::danger, 300);
    busting.text.SetText("Get away!");
    hud.bustingLabel = &busting.panel;
    hud.bustingFillImages = {&busting.fill};

    Image& garage = AddGlass(row, "Garage", {});
    MakeRow(garage, {18, 12}, 10);
    AddIcon(garage, Icons::home, 28, Theme::accent);
    AddLabel(garage, "Caption", "Garage in", Theme::heading);
    hud.garageTimeCounterText = &AddLabel(garage, "Seconds", "", Theme::title.In(Theme::accent).Digits());
    hud.garageLabel = &garage.Object();
}

void AddCountdown(Canvas& canvas, Hud& hud) {
    Widget& holder = AddBox(canvas, "Countdown", Spot::At(Anchor::Center, {0, 92}, {132, 132}));
    Image& disc = AddImage(holder, "Disc", Spot::Fill(), kGlass, Image::kRound);
    disc.outline = Theme::accent;
    disc.outlineWidth = 5;
    hud.countDownLabel = &disc.Object();
    hud.countDownText = &AddLabel(disc, "Seconds", "", Theme::display.Sized(84).Centered(), Spot::Fill());

    Label& go = AddLabel(holder, "Go", "GO!", Theme::display.Sized(110).In(Theme::accent).Shadowed());
    go.Object().SetActive(false);
    const StateAnimation::State burst{"Burst",
                                      {{Property::Scale, {{{0, 0.6f, 0, 6}, {0.2f, 1}, {0.8f, 1.15f}}}},
                                       {Property::Alpha, {{{0.45f, 1}, {0.8f, 0}}}}}};

    auto& effects = holder.Object().Add<CountdownEffects>();
    effects.number = hud.countDownText;
    effects.beat = &Animate(disc, Entrance::Pop);
    effects.go = &go.Object().Add<StateAnimation>();
    effects.go->states = {burst};
    effects.speaker = &holder.Object().Add<SoundSource>();
    effects.tickClip = Resources::Load<SoundClip>("Sounds/Countdown");
    effects.goClip = Resources::Load<SoundClip>("Sounds/Go");
}

StateAnimation& AddFade(Canvas& canvas) {
    Image& curtain = AddImage(canvas, "Fade", Spot::Fill(), Colors::black.WithAlpha(0));
    auto& fade = curtain.Object().Add<StateAnimation>();
    fade.states = {{"Fade in", {{Property::Alpha, {{{0, 1, 0, -2}, {0.8f, 0}}}}}}};
    fade.playOnEnable = false;
    return fade;
}

}  // namespace

void AddHud() {
    Canvas& canvas = AddCanvas("HUD");
    Hud& hud = canvas.Object().Add<Hud>();
    hud.fade = &AddFade(canvas);
    AddStatus(canvas, hud);
    AddMissionReadouts(canvas, hud);
    AddAlerts(canvas, hud);
    AddCountdown(canvas, hud);
    AddBustedCard(canvas, hud);
    AddWreckedCard(canvas, hud);
    AddPauseScreen(hud);
}
