/*
 * Queues tutorials, shows them one after another in popups and records in the save which ones are
 * done. ShowTutorial filters requests and starts ShowQueue if it is not running; that routine
 * opens a popup, waits until currentPopupInstance_ is null, and records the tutorial. The popup
 * reports back through OnPopupDismissed, which is what ends the wait. Completed tutorials and the
 * choice to skip all live in the save data, so they hold until ResetAllTutorials.
 */
#include "game/Scripts/Tutorial/Ostrel_TutorialManager.h"

#include "engine/ui/Canvas.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialPopup.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialPopupParent.h"

namespace {

constexpr float kPauseBetweenPopups = 0.5f;  ///< real seconds

// Saves at once after the change, so that a finished tutorial does not wait for some later save.
void Store(const std::function<void(Ostrel_SaveData&)>& change) {
    Ostrel_SaveGameManager::UpdateSaveData(change);
    Ostrel_SaveGameManager::Save();
}

Canvas* FindScreenCanvas() {
    const std::vector<Canvas*> canvases = Scenes::FindAll<Canvas>();
    // Finds the first canvas whose inWorld is false; a canvas in the world cannot serve as the
    // fallback parent.
    const auto found = std::ranges::find(canvases, false, &Canvas::inWorld);
    return found == canvases.end() ? nullptr : *found;
}

}  // namespace

void Ostrel_TutorialManager::Request(std::initializer_list<TutorialID> tutorialIDs) {
    if (Ostrel_TutorialManager* manager = Instance()) manager->ShowTutorialSequence(tutorialIDs);
}

void Ostrel_TutorialManager::OnFirstFrame() {
    if (!tutorialPopupPrefab)
        Ostrel::DebugLogWarning(
            "Ostrel Tutorial Manager: Tutorial popup prefab is not assigned! Tutorials will not be displayed.");
}

bool Ostrel_TutorialManager::ShowTutorial(TutorialID tutorialID) {
    if (!tutorialsEnabled) return false;
    if (!tutorialPopupPrefab) {
        Ostrel::DebugLogError("Ostrel Tutorial Manager: Cannot show tutorial - popup prefab is not assigned!");
        return false;
    }
    // Tutorials already waiting are not looked for here, so the same one can be queued twice;
    // ShowQueue tests again when its turn comes.
    if (Ostrel_SaveGameManager::LoadedData().tutorialsSkipped || IsTutorialCompleted(tutorialID)) return false;

    const Shared<Ostrel_TutorialData> tutorial = GetTutorialData(tutorialID);
    if (!tutorial) {
        Ostrel::DebugLogError("Ostrel Tutorial Manager: Tutorial data not found for ID: {}", EnumName(tutorialID));
        return false;
    }
    tutorialQueue_.push_back(tutorial);
    // The tutorial is queued first, because ShowQueue ends as soon as it finds the queue empty. A
    // routine that is already running picks up the new entry itself, and a second one would open
    // popups over the first.
    if (!showing_.IsRunning()) showing_ = Start(ShowQueue());
    return true;
}

void Ostrel_TutorialManager::ShowTutorialSequence(const std::vector<TutorialID>& tutorialIDs) {
    for (const TutorialID id : tutorialIDs) ShowTutorial(id);
}

Routine Ostrel_TutorialManager::ShowQueue() {
    while (!tutorialQueue_.empty()) {
        // This copy of the shared pointer keeps the tutorial at hand through the waits below,
        // after its queue entry is gone.
        const Shared<Ostrel_TutorialData> tutorial = tutorialQueue_.front();
        tutorialQueue_.pop_front();
        // It may have been asked for again while it was waiting: every pull of the handbrake asks.
        if (IsTutorialCompleted(tutorial->tutorialID) || !OpenPopup(*tutorial)) continue;

        while (currentPopupInstance_) co_await NextFrame();
        // Recorded when the popup has gone, not when it opens. This is also reached when the popup
        // was dropped by SkipAllTutorials.
        CompleteTutorial(tutorial->tutorialID);
        co_await RealSeconds(kPauseBetweenPopups);
    }
}

bool Ostrel_TutorialManager::OpenPopup(const Ostrel_TutorialData& tutorial) {
    SceneObject* parent = GetPopupParent();
    if (!parent) {
        Ostrel::DebugLogError(
            "Ostrel Tutorial Manager: No valid popup parent found for current scene! Skipping tutorial.");
        return false;
    }
    SceneObject& popup = tutorialPopupPrefab->Instantiate({.parent = parent});
    popup.GetOrAdd<Widget>().SetSpot(Spot::Fill());
    // Must be set before this returns true: ShowQueue waits on it, and would otherwise take the
    // tutorial as finished at once.
    currentPopupInstance_ = &popup.GetOrAdd<Ostrel_TutorialPopup>();
    currentPopupInstance_->SetupTutorial(tutorial);
    return true;
}

SceneObject* Ostrel_TutorialManager::GetPopupParent() {
    // A marked parent takes precedence over the fallback made below.
    if (const auto* marked = Scenes::Find<Ostrel_TutorialPopupParent>()) return &marked->Object();

    const Canvas* canvas = FindScreenCanvas();
    if (!canvas) {
        Ostrel::DebugLogError(
            "Ostrel Tutorial Manager: No Canvas found in the scene! Cannot create tutorial popup parent.");
        return nullptr;
    }
    SceneObject& parent = Widget::Create(canvas->Object(), "Ostrel_TutorialPopupParent", Spot::Fill()).Object();
    // The marker lets the next call find this parent instead of making another.
    parent.Add<Ostrel_TutorialPopupParent>();
    Ostrel::DebugLogWarning(
        "Ostrel Tutorial Manager: Auto-created fallback tutorial popup parent. For better control, "
        "manually add Ostrel_TutorialPopupParent component to your Canvas prefabs.");
    return &parent;
}

void Ostrel_TutorialManager::OnPopupDismissed(const Ostrel_TutorialPopup& popup) {
    // The comparison keeps a popup that closes late from ending the wait for a newer one. After
    // DropAll it matches nothing, and the call has no effect.
    if (currentPopupInstance_ == &popup) currentPopupInstance_ = nullptr;
}

void Ostrel_TutorialManager::DropAll() {
    // With the queue empty and the reference null, ShowQueue has nothing left to wait for or to
    // open.
    tutorialQueue_.clear();
    if (currentPopupInstance_) Destroy(&currentPopupInstance_->Object());
    currentPopupInstance_ = nullptr;
}

void Ostrel_TutorialManager::CompleteTutorial(TutorialID tutorialID) {
    // Keeps each name in the save once, even if a tutorial is completed again.
    if (IsTutorialCompleted(tutorialID)) return;
    Store([&](Ostrel_SaveData& record) { record.completedTutorials.push_back(EnumName(tutorialID)); });
}

void Ostrel_TutorialManager::SkipAllTutorials() {
    DropAll();
    // From here on ShowTutorial refuses every request, until ResetAllTutorials clears the flag.
    Store([](Ostrel_SaveData& record) { record.tutorialsSkipped = true; });
}

void Ostrel_TutorialManager::ResetAllTutorials() {
    // Drops only what is waiting; a popup on screen stays until it closes.
    tutorialQueue_.clear();
    Store([](Ostrel_SaveData& record) {
        record.completedTutorials.clear();
        record.tutorialsSkipped = false;
    });
}

bool Ostrel_TutorialManager::IsTutorialCompleted(TutorialID tutorialID) const {
    // The comparison is by enum name, as CompleteTutorial stores it, so renaming a value makes
    // older saves forget that tutorial.
    return std::ranges::count(Ostrel_SaveGameManager::LoadedData().completedTutorials, EnumName(tutorialID));
}

bool Ostrel_TutorialManager::IsCategoryCompleted(TutorialCategory category) const {
    return std::ranges::all_of(allTutorials, [&](const auto& tutorial) {
        // Empty entries and other categories pass, so a category without any tutorials counts as
        // completed.
        return !tutorial || tutorial->category != category || IsTutorialCompleted(tutorial->tutorialID);
    });
}

float Ostrel_TutorialManager::GetCompletionPercentage() const {
    const auto isCompleted = [&](const auto& tutorial) {
        return tutorial && IsTutorialCompleted(tutorial->tutorialID);
    };
    // The float factor comes first to avoid integer division: 3 of 12 give 25, not 0. An empty
    // list gives 0 instead of dividing by zero.
    return allTutorials.empty() ? 0 : 100.f * std::ranges::count_if(allTutorials, isCompleted) / allTutorials.size();
}

// If two entries share an ID, the first in allTutorials wins.
Shared<Ostrel_TutorialData> Ostrel_TutorialManager::GetTutorialData(TutorialID tutorialID) const {
    for (const Shared<Ostrel_TutorialData>& tutorial : allTutorials)
        if (tutorial && tutorial->tutorialID == tutorialID) return tutorial;
    return nullptr;
}
