/*
 * Creates the replay manager and the screen that works it: a bar with a timeline and transport
 * buttons, and a scrolling list of clips. The helpers fill one Ostrel_ReplayUI component with
 * pointers to the widgets they make. The list's rows come from a template which RegisterReplay
 * stores and AddClipList loads under the same key, so registration has to come first.
 */
#include "content/game/ReplayPanel.h"

#include "content/ui/ClickSound.h"
#include "content/ui/Kit.h"
#include "engine/audio/SoundClip.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Replay/Ostrel_ReplayUI.h"

using namespace Ui;

namespace {

constexpr const char* kClipRow = "Replay/Clip";
constexpr int kCanvasOrder = 50;
constexpr float kButtonHeight = 46;

void BuildClipRow(SceneObject& root) {
    root.Add<Widget>().SetSpot(Spot::Sized(0, 42));
    Image& face = root.Add<Image>();
    face.color = Theme::panel;
    face.cornerRadius = Theme::kControlRadius;
    root.Add<ClickSound>().clip = Resources::Load<SoundClip>("Sounds/Click");
    root.Add<Button>().face = &face;
    MakeRow(root, {10, 0, 10, 0}, Theme::kTight);
    AddIcon(root, Icons::play, 20, Theme::accent);
    // The label is added after the icon, then moved to index 0, so the text comes first and, as it
    // grows, pushes the icon to the row's right end.
    AddLabel(root, "Text", "", Theme::body.Sized(14).Literal(), Spot::Grow()).Object().SetSiblingIndex(0);
}

// Expects a button that was given a caption: the child is found by the name "Text" and used
// without a check.
Label* TextOf(Button* button) { return button->Object().FindChild("Text")->Get<Label>(); }

void AddTimeline(Layout& bar, Ostrel_ReplayUI& ui) {
    Layout& row = AddRow(bar, "Timeline");
    ui.stateText = &AddLabel(row, "State", "READY", Theme::overline.In(Theme::ink), Spot::Sized(104, 0));
    // Only the slider grows; the labels at its sides have fixed widths of 104 and 150, so a
    // changing text does not make it jump.
    ui.progressSlider = &AddSlider(row, "Progress", 0, 1, 0, {.size = {0, 32}, .grow = 1});
    ui.timeText =
        &AddLabel(row, "Time", "", Theme::caption.In(Theme::ink).Digits().Aligned(Anchor::Right), Spot::Sized(150, 0));
}

void AddTransport(Layout& bar, Ostrel_ReplayUI& ui) {
    Layout& row = AddRow(bar, "Transport", {}, Theme::kTight);
    // Each width is fixed, so a new caption in the Record or Pause button does not shift its
    // neighbours.
    const auto add = [&](std::string_view text, Icons::Icon icon, float width) {
        return &AddButton(row, text, {.icon = icon, .spot = Spot::Sized(width, kButtonHeight)});
    };
    ui.recordButton = add("Record", Icons::record, 164);
    ui.recordButton->Object().FindChild("Icon")->Get<Label>()->color = Theme::danger;
    ui.recordButtonText = TextOf(ui.recordButton);
    ui.rewindButton = add("Rewind", Icons::rewind, 146);
    ui.playButton = add("Play", Icons::play, 116);
    ui.pauseButton = add("Pause", Icons::pause, 152);
    ui.pauseButtonText = TextOf(ui.pauseButton);
    ui.stopButton = add("Stop", Icons::stop, 120);
    ui.speedDropdown = &AddDropdown(row, "Speed", {}, Spot::Sized(124, kButtonHeight));
}

/// Between the HUD's top right corner and the dial.
void AddClipList(Widget& panel, Ostrel_ReplayUI& ui) {
    const Spot spot = Spot::At(Anchor::TopRight, {16, 216}, {328, 216});  // the scroll bar stands in the margin
    ScrollView& list = AddScrollList(panel, "Clips", spot);
    ui.clipListContainer = &list.content->Object();
    ui.clipItemPrefab = Resources::Load<Template>(kClipRow);
}

}  // namespace

void RegisterReplay() { Template::Register(kClipRow, BuildClipRow); }

void AddReplay() {
    SceneObject::Create("Ostrel_ReplayManager").Add<Ostrel_ReplayManager>();
    Canvas& canvas = AddCanvas("Replay", kCanvasOrder);
    auto& ui = canvas.Object().Add<Ostrel_ReplayUI>();
    ui.togglePanelKey = "F4";  // R resets the car

    Widget& panel = AddBox(canvas, "Panel");
    Layout& bar = AddCard(panel, "Bar", Spot::At(Anchor::BottomLeft, {Theme::kMargin, 16}));
    MakeColumn(bar, {14, 8, 14, 12}, 4);
    AddTimeline(bar, ui);
    AddTransport(bar, ui);
    AddClipList(panel, ui);
    ui.replayPanel = &panel.Object();
    ui.replayPanel->SetActive(false);

    // Outside the panel, so that a recording started by key does not go unnoticed.
    const Spot besideMinimap = Spot::At(Anchor::TopLeft, {240, 20});
    // AddBadge returns the label; its parent is the whole badge, so switching the indicator takes
    // the icon along with the text.
    ui.recordingIndicator =
        AddBadge(canvas, "Recording", Icons::record, "REC", besideMinimap, Theme::danger).Object().Parent();
}
