/*
 * Builds the log console and the debug panel, each a component on an active object with its window
 * in an inactive child. AddWindow makes both windows, and the functions after it fill the returned
 * card and store the widgets in the fields of the component that uses them. AddDebugTools makes
 * the console first, since the panel is given a pointer to it, and adds the panel's overlay only
 * if the settings ask for it.
 */
#include "content/debug/DebugTools.h"

#include "content/debug/DebugTabs.h"
#include "content/ui/Kit.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Debug/Ostrel_DebugConsole.h"
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"
#include "game/Scripts/Debug/Ostrel_DebugPanelUI.h"
#include "online/client/NetView.h"

namespace {

constexpr int kCanvasOrder = 450;  // over the pause menu, under the toasts
/// Finer than the game's screens, so that the console and the panel fit side by side.
constexpr Vec2 kCanvasSize{1600, 900};
constexpr float kMargin = 16, kPadding = 20, kPanelWidth = 1040;
// What is left beside the panel after three margins, one at each edge and one between the cards:
// 1600 - 1040 - 48 = 512.
constexpr float kConsoleWidth = kCanvasSize.x - kPanelWidth - 3 * kMargin;
const Theme::Type kSmall = Theme::body.Sized(17);

/// An inactive canvas with a card along one side. Gives the card.
Layout& AddWindow(SceneObject& parent, std::string name, Vec2 side, float width) {
    SceneObject& window = parent.AddChild(std::move(name));
    // Switched off before anything is added, so the window starts out hidden.
    window.SetActive(false);
    Ui::MakeCanvas(window, kCanvasOrder).referenceSize = kCanvasSize;
    // AddConsole and AddOverlay fetch this group from the window afterwards, so it must be added
    // here.
    window.Add<WidgetGroup>();
    return Ui::MakeColumn(Ui::AddPanel(window, "Card", Spot::Along(side, width, kMargin), Theme::panel.WithAlpha(1)),
                          kPadding);
}

Button& AddCloseButton(Layout& header) {
    return Ui::AddIconButton(header, "Close", Icons::close, {}, Ui::Look::Secondary);
}

Ostrel_DebugConsole& AddConsole() {
    auto& console = SceneObject::Create("Ostrel_DebugConsole").Add<Ostrel_DebugConsole>();
    Layout& card = AddWindow(console.Object(), "Window", Anchor::Left, kConsoleWidth);
    // The card lies directly in the window, so its parent is the window: the object to switch on
    // and off, not the card alone.
    console.panelObject = card.Object().Parent();
    console.canvasGroup = console.panelObject->Get<WidgetGroup>();

    Layout& header = Ui::AddRow(card, "Header", {}, Theme::kTight);
    Ui::AddLabel(header, "Title", "Log", Theme::heading, Spot::Grow());
    console.clearButton = &Ui::AddButton(header, "Clear");
    console.closeButton = &AddCloseButton(header);
    Ui::AddDivider(card);
    console.scrollRect = &Ui::AddScrollList(card, "Lines");
    console.consoleText = &Ui::AddLabel(*console.scrollRect->content, "Text", "", kSmall.Wrapped());
    return console;
}

void AddHeader(Layout& card, Ostrel_DebugPanelUI& view) {
    Layout& header = Ui::AddRow(card, "Header", {}, Theme::kTight);
    Layout& titles = Ui::AddColumn(header, "Titles", Spot::Grow(), 0);
    view.titleText = &Ui::AddLabel(titles, "Title", "Debug Panel", Theme::heading.In(Colors::white));
    view.versionText = &Ui::AddLabel(titles, "Version", "", Theme::caption);
    // The least width holds the neighbouring buttons in place if the caption changes to a word of
    // another length.
    view.pauseButton = &Ui::AddButton(header, "Pause", {.spot = {.minSize = {124, 0}}});
    view.restartButton = &Ui::AddButton(header, "Restart");
    view.mainMenuButton = &Ui::AddButton(header, "Main Menu");
    view.screenshotButton = &Ui::AddButton(header, "Screenshot");
    view.consoleToggleButton = &Ui::AddButton(header, "Console");
    view.closeButton = &AddCloseButton(header);
}

// The recipe for one tab button, run on a bare root whenever the template is instantiated. The
// root gets its Widget first, as MakeButton works on an object that is already there.
void BuildTabButton(SceneObject& root) {
    root.Add<Widget>();
    Ui::MakeButton(root, "Tab");
}

void AddStatusBar(Layout& card, Ostrel_DebugPanelUI& view) {
    Ui::AddDivider(card);
    Layout& bar = Ui::AddRow(card, "Status");
    // Fixed widths keep the readouts from shifting as their digits change. Together they take 960
    // of the 1000 that the card has within its padding, which leaves 40 for the gaps.
    const auto add = [&](const char* name, float width) {
        return &Ui::AddLabel(bar, name, "", kSmall.Digits(), Spot::Sized(width, 24));
    };
    view.fpsText = add("FPS", 310);
    view.memoryText = add("Memory", 180);
    view.networkStatusText = add("Network", 310);
    view.gameStateText = add("State", 160);
}

void AddOverlay(Ostrel_DebugPanel& panel) {
    Layout& card = AddWindow(panel.Object(), "Overlay", Anchor::Right, kPanelWidth);
    SceneObject& overlay = *card.Object().Parent();
    // The view sits on the window and is inactive along with it, while the panel stays on the
    // active object above; each gets a pointer to the other.
    auto& view = overlay.Add<Ostrel_DebugPanelUI>();
    view.debugPanel = &panel;
    panel.uiController = &view;
    panel.canvasGroup = overlay.Get<WidgetGroup>();

    AddHeader(card, view);
    view.tabButtonContainer = &Ui::AddGrid(card, "Tabs", {0, Theme::kControlHeight}, 4).Object();
    view.tabButtonPrefab = std::make_shared<Template>("Tab", BuildTabButton);
    // The card stacks its children in the order they are added, so the pages come between the tab
    // buttons and the status bar and grow into the height left over.
    AddDebugTabs(panel, Ui::AddBox(card, "Pages", Spot::Grow()).Object());
    AddStatusBar(card, view);
}

}  // namespace

void AddDebugTools() {
    Ostrel_DebugConsole& console = AddConsole();
    SceneObject& root = SceneObject::Create("Ostrel_DebugPanel");
    root.Add<NetView>();
    auto& panel = root.Add<Ostrel_DebugPanel>();
    panel.debugConsole = &console;
    // Missing settings count as switched off. The panel then has no view, and `uiController` and
    // `canvasGroup` are left as they were.
    if (const Ostrel_Settings* settings = Ostrel_Settings::Instance(); settings && settings->enableDebugPanel)
        AddOverlay(panel);
}
