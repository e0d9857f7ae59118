/*
 * Builds one button per debug module, keeps the status bar current and wires the quick actions.
 * Each time the overlay is enabled it checks whether the buttons still match the panel's modules,
 * and if not starts a routine that waits for the modules and rebuilds them. A click goes to the
 * panel's SwitchTab, which calls back into UpdateTabDisplay for the colours. Screenshot messages
 * borrow the title label, and hiddenTitle_ holds the real title until RestoreTitle puts it back.
 */
#include "game/Scripts/Debug/Ostrel_DebugPanelUI.h"

#include "engine/core/Heap.h"
#include "engine/core/Text.h"
#include "engine/render/Device.h"
#include "engine/render/Screen.h"
#include "engine/storage/Files.h"
#include "game/Scripts/Base/Ostrel_Version.h"
#include "game/Scripts/Debug/Ostrel_DebugControls.h"
#include "game/Scripts/Debug/Ostrel_DebugModule.h"
#include "game/Scripts/Debug/Ostrel_DebugPanel.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Ostrel.h"

using namespace Ostrel_DebugControls;
using Ostrel::DebugLog, Ostrel::DebugLogError, Ostrel::DebugLogWarning;

namespace {

constexpr Color kSelectedTab{0.3f, 0.6f, 1}, kOtherTab{0.2f, 0.2f, 0.2f};
constexpr Color kSuccess{0, 1, 0}, kFailure{1, 0.35f, 0.32f};
constexpr const char *kRed = "FF0000", *kYellow = "FFEB04", *kGreen = "00FF00", *kWhite = "FFFFFF";
constexpr float kNotificationSeconds = 2;

#ifdef __OPTIMIZE__
// The compiler defines this macro when optimisation is on, so the word tells how the code was
// built.
constexpr const char* kBuildKind = "Release";
#else
constexpr const char* kBuildKind = "Debug";
#endif

const char* ColorOf(Ostrel_GameStates::GameState state) {
    using enum Ostrel_GameStates::GameState;
    return state == Stopped ? kRed : state == Paused ? kYellow : state == Started ? kGreen : kWhite;
}

}  // namespace

void Ostrel_DebugPanelUI::OnEnable() {
    // Without this the status bar could show old figures for up to 0.25 s after the overlay opens.
    updateTimer_.MakeDue();
    if (ShouldRecreateTabButtons()) Start(InitializeTabsDelayed());
}

// The handlers are bound here and not in OnEnable, which runs again whenever the overlay is shown
// and would bind them twice.
void Ostrel_DebugPanelUI::OnFirstFrame() {
    SetupQuickActions();
    UpdateVersionText();
    DebugLog("Debug Panel UI initialized");
}

void Ostrel_DebugPanelUI::OnFrame() {
    // The timer is ticked last, so it only advances while the panel is visible. UpdateStatusBar
    // relies on this line for a debugPanel that is not null.
    if (!debugPanel || !debugPanel->isVisible || !updateTimer_.Tick(updateInterval)) return;
    UpdateStatusBar();
    UpdatePauseButton();
}

// Tabs

bool Ostrel_DebugPanelUI::ShouldRecreateTabButtons() const {
    if (tabButtons.empty() || std::ranges::any_of(tabButtons, std::logical_not<Button*>())) return true;
    return debugPanel && tabButtons.size() != debugPanel->debugModules.size();
}

// Waits for the end of the frame, then up to 10 times 0.1 s for the modules to appear. The panel
// is tested again on each round because it can go away during a wait.
Routine Ostrel_DebugPanelUI::InitializeTabsDelayed() {
    constexpr int kMostWaits = 10;
    co_await EndOfFrame();
    if (!debugPanel) {
        DebugLogWarning("Ostrel_DebugPanelUI: debugPanel reference is null. Attempting to find it...");
        debugPanel = Scenes::Find<Ostrel_DebugPanel>();
    }
    if (!debugPanel) co_return DebugLogError("Ostrel_DebugPanelUI: Could not find Ostrel_DebugPanel in scene!");

    for (int waits = 0; waits < kMostWaits && debugPanel && debugPanel->debugModules.empty(); ++waits)
        co_await Seconds(0.1);
    RefreshTabs();
}

void Ostrel_DebugPanelUI::RefreshTabs() {
    CreateTabButtons();
    if (debugPanel) debugPanel->SwitchTab(0);
}

void Ostrel_DebugPanelUI::CreateTabButtons() {
    if (!debugPanel || !tabButtonContainer || !tabButtonPrefab)
        return DebugLogWarning("Ostrel_DebugPanelUI: Cannot create tab buttons - missing references");
    if (!tabButtonContainer->IsActiveSelf()) {
        DebugLogWarning("Ostrel_DebugPanelUI: tabButtonContainer is inactive. Activating it...");
        tabButtonContainer->SetActive(true);
    }
    for (Button* old : std::exchange(tabButtons, {}))
        if (old) Destroy(&old->Object());

    const int tabCount = debugPanel->debugModules.size();
    // A tab without a button still gets a null entry, so that a button's position equals its tab
    // index. That is why the number made can be below tabCount.
    for (int index = 0; index < tabCount; ++index) tabButtons.emplace_back(CreateTabButton(index));
    const auto made = std::ranges::count_if(tabButtons, [](const Button* button) { return button != nullptr; });
    DebugLog("Created {} tab buttons for {} modules", made, tabCount);
}

Button* Ostrel_DebugPanelUI::CreateTabButton(int tabIndex) {
    const Ostrel_DebugModule* tab = debugPanel->debugModules[tabIndex];
    if (!tab) return nullptr;
    SceneObject& copy = tabButtonPrefab->Instantiate({.parent = tabButtonContainer});
    copy.SetActive(true);
    Button* button = copy.Get<Button>();
    if (!button) {
        DebugLogWarning("Ostrel_DebugPanelUI: Instantiated button has no Button component");
        // The whole copy goes, or a dead button would stay in the row.
        Destroy(&copy);
        return nullptr;
    }
    button->onClick.Bind(debugPanel.Get(), &Ostrel_DebugPanel::SwitchTab, tabIndex);
    Write(copy.GetInChildren<Label>(), tab->moduleName);
    DebugLog("Created tab button for module: {}", tab->moduleName);
    return button;
}

void Ostrel_DebugPanelUI::UpdateTabDisplay(int selectedTabIndex) {
    for (int index = 0; const Button* button : tabButtons) {
        // The index advances before the null test, so an empty entry still counts as a tab.
        const bool selected = index++ == selectedTabIndex;
        if (button && button->face) button->face->color = selected ? kSelectedTab : kOtherTab;
    }
}

// Quick actions and the status bar

void Ostrel_DebugPanelUI::SetupQuickActions() {
    OnClick(closeButton, this, [this] {
        if (debugPanel) debugPanel->SetVisibility(false);
    });
    OnClick(consoleToggleButton, this, [this] {
        if (debugPanel) debugPanel->ToggleConsole();
    });
    OnClick(pauseButton, this, &Self::TogglePause);
    OnClick(restartButton, this, &Ostrel::RestartGame);
    OnClick(mainMenuButton, this, &Ostrel::MainMenu);
    OnClick(screenshotButton, this, &Self::TakeScreenshot);
}

void Ostrel_DebugPanelUI::TogglePause() {
    Clock::Scale() > 0 ? Ostrel::PauseGame() : Ostrel::ResumeGame();
    UpdatePauseButton();
}

void Ostrel_DebugPanelUI::UpdatePauseButton() {
    const char* caption = Ostrel::IsMultiplayer() ? "Pause (Local)" : Clock::Scale() > 0 ? "Pause" : "Resume";
    if (pauseButton) Write(pauseButton->Object().GetInChildren<Label>(), caption);
}

void Ostrel_DebugPanelUI::UpdateVersionText() {
    Write(versionText, fmt::format("Engine {} | {} | {}", Ostrel_Version::version, Device::Platform(), kBuildKind));
}

void Ostrel_DebugPanelUI::UpdateStatusBar() {
    const float fps = debugPanel->CurrentFPS();
    // The grade is used as an array index and has to be 0, 1 or 2, from worst to best.
    const char* fpsColor = std::array{kRed, kYellow, kGreen}[GradeFrameRate(fps)];
    Write(fpsText, fmt::format("FPS: <color=#{}>{:.1f}</color> (Min: {:.1f}, Max: {:.1f})", fpsColor, fps,
                               debugPanel->LowestFPS(), debugPanel->HighestFPS()));
    Write(memoryText, fmt::format("Memory: {:.1f} MB", Heap::Measure().usedMB));
    Write(networkStatusText,
          Ostrel::IsMultiplayer()
              ? fmt::format("Network: <color=green>Connected</color> | Ping: {}ms", debugPanel->CurrentPing())
              : "Network: <color=yellow>Offline</color>");
    // Without a manager the last state shown stays on the label.
    if (const Ostrel_GameplayManager* game = debugPanel->GameplayManager())
        Write(gameStateText,
              fmt::format("State: <color=#{}>{}</color>", ColorOf(game->gameState), EnumName(game->gameState)));
}

// Screenshots

Routine Ostrel_DebugPanelUI::CaptureAtEndOfFrame() {
    // An earlier message is cleared before the frame is captured, so the picture shows the real
    // title and not "Screenshot saved!".
    notification_.Stop();
    RestoreTitle();
    co_await EndOfFrame();

    const Files::Path file = Files::DataFolder() / Text::LocalTime("Ostrel_Screenshot_%Y-%m-%d_%H-%M-%S.png");
    if (const Status saved = Screen::Capture(file)) {
        DebugLog("Screenshot saved: {}", file.string());
        notification_ = Start(ShowNotification("Screenshot saved!", kSuccess));
    } else {
        DebugLogError("Screenshot failed: {}", saved.Error());
        notification_ = Start(ShowNotification("Screenshot failed!", kFailure));
    }
}

// The message is taken by value because the routine outlives the call that starts it; a reference
// to a temporary string would dangle after the wait.
Routine Ostrel_DebugPanelUI::ShowNotification(std::string message, Color color) {
    if (!titleText) co_return;
    // Saved only if nothing is saved yet; otherwise a message still on the label would be kept as
    // the title.
    if (!hiddenTitle_) hiddenTitle_ = titleText->GetText();
    titleText->SetText(message);
    titleText->color = color;
    // Real time, so the message also runs out while the game is paused.
    co_await RealSeconds(kNotificationSeconds);
    RestoreTitle();
}

// Emptying hiddenTitle_ makes a second call do nothing, so the capture, the end of a message and
// OnDisable can all call it. The colour is not saved: the title returns in white.
void Ostrel_DebugPanelUI::RestoreTitle() {
    if (!titleText || !hiddenTitle_) return;
    titleText->SetText(*std::exchange(hiddenTitle_, {}));
    titleText->color = Colors::white;
}
