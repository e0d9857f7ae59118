/*
 * Holds one save record for the run and decides when it goes to disk. Code changes the record
 * through `LoadedData` or `UpdateSaveData` and marks it; the timer, loss of focus and disabling
 * then save it if it is marked and the first gameplay is over. The static operations work on the
 * shared `Ostrel_SaveFile` service, so they run without the component. Trouble met while loading
 * or saving waits in that service until the component's next frame tells the player. Stored
 * settings go to the mixer, the graphics and the traffic at creation and again after a scene has
 * loaded.
 */
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Text.h"
#include "engine/scene/Template.h"
#include "engine/storage/Preferences.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Save/Ostrel_GraphicsOptions.h"
#include "game/Scripts/Save/Ostrel_SaveFile.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"
#include "traffic/Scripts/Flox_SceneManager.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"

namespace {

// A fixed key missing here survives `Delete`. The keys of single vehicles are not listed, as
// `DeleteOstrelPreferences` derives them from the vehicle list.
constexpr const char* kPreferenceKeys[] = {Ostrel_GraphicsOptions::kQualityLevelKey,
                                           "Ostrel_AudioVolume",
                                           "Ostrel_MusicVolume",
                                           "Ostrel_Shadows",
                                           "Ostrel_ImageEffects",
                                           "Ostrel_Language",
                                           "rebinds",
                                           "SelectedMotraVehicle"};

Ostrel_SaveFile& File() { return Service<Ostrel_SaveFile>(); }

/// For the operations that may write.
Ostrel_SaveFile& FileWithBackupSetting() {
    // Read anew at each call, since the component may appear, go or change its setting between two
    // saves. Without a manager no backup is made.
    const Ostrel_SaveGameManager* manager = Ostrel_SaveGameManager::Instance();
    File().createBackup = manager && manager->createBackup;
    return File();
}

// A record still in its first gameplay counts as having nothing to save, so the timer, loss of
// focus and disabling pass it over. A direct call of `Save` is not held back by this.
bool HasUnsavedProgress() { return File().isDirty && !File().saveData.firstGameplay; }

void OnTrafficSpawnerSpawned(Flox_TrafficSpawner* spawner) {
    Ostrel::ApplyTrafficDensity(spawner, "Ostrel Save Manager: Traffic density applied to spawner: ");
}

// The two arguments are independent. `ValuesLost` with `notKept` gives two messages: the first
// then leaves out that the file is kept, and the second tells why.
void TellPlayer(Ostrel_SaveFile::Trouble trouble, bool notKept) {
    using enum Ostrel_SaveFile::Trouble;
    if (trouble == BackupLoaded) Ostrel_UI_Informer::Show("Saved game damaged", "The save before it was loaded.");
    if (trouble == ValuesLost)
        Ostrel_UI_Informer::Show("Saved game damaged", notKept ? "What could not be read was reset."
                                                               : "What could not be read was reset. "
                                                                 "The file is kept.");
    if (notKept)
        Ostrel_UI_Informer::Show("Damaged save not kept",
                                 fmt::format("{} damaged copies lie beside it already.", Files::kMostSetAside));
    if (trouble == ProgressLost) Ostrel_UI_Informer::Show("Saved game damaged", "A new game was started.");
    if (trouble == CannotWrite) Ostrel_UI_Informer::Show("Cannot save", "Your progress will be lost when you quit.");
}

void DeleteOstrelPreferences() {
    for (const char* key : kPreferenceKeys) Preferences::Remove(key);
    if (const Ostrel_PlayerVehicles* list = Ostrel_PlayerVehicles::Instance()) {
        for (const Ostrel_PlayerVehicles::PlayerVehicle& entry : list->playerVehicles) {
            // An entry without a vehicle has no name to derive keys from. A vehicle named "Van"
            // loses the keys "Van" and "Van_DamageData".
            if (!entry.vehicle) continue;
            Preferences::Remove(entry.vehicle->Name());
            Preferences::Remove(entry.vehicle->Name() + "_DamageData");
        }
    }
    Preferences::Save();
    Ostrel::DebugLog("Ostrel Save Manager: Ostrel and Motra preferences cleared.");
}

}  // namespace

void Ostrel_SaveGameManager::OnCreate() {
    // When `KeepOnly` refuses this instance, it neither applies settings nor starts a second save
    // timer.
    if (!KeepOnly(Instance())) return;
    EnsureInitialized();
    ApplyLoadedSettings();
    if (autoSaveInterval > 0) autoSave_ = Start(AutoSave());
}

void Ostrel_SaveGameManager::OnEnable() {
    // These events just mark the record; writing is left to the next save, so a run of money
    // changes does not cause a run of writes.
    Ostrel_Events::OnMoneyChanged.Subscribe(this, &MarkDirty);
    Ostrel_Events::OnVehicleChangedMM.Subscribe(this, &MarkDirty);
    Scenes::onLoaded.Subscribe(this, &ApplyLoadedSettings);
    Flox_TrafficSpawner::OnSpawnerSpawned.Subscribe(this, &OnTrafficSpawnerSpawned);
}

void Ostrel_SaveGameManager::OnFrame() {
    // The exchange clears both notes as it reads them, so a trouble is told once. One met by a
    // static call before this component existed is still waiting here.
    TellPlayer(std::exchange(File().untoldTrouble, {}), std::exchange(File().untoldNotKept, false));
}

void Ostrel_SaveGameManager::OnDisable() {
    Ostrel_Events::OnMoneyChanged.Unsubscribe(this);
    Ostrel_Events::OnVehicleChangedMM.Unsubscribe(this);
    Scenes::onLoaded.Unsubscribe(this);
    Flox_TrafficSpawner::OnSpawnerSpawned.Unsubscribe(this);
    autoSave_.Stop();
    if (HasUnsavedProgress()) Save();
}

void Ostrel_SaveGameManager::OnDestroy() {
    // A duplicate on its way out must not finish the file that the remaining manager uses. Here
    // `Instance()` still finds this component, so its backup setting holds for the last write too.
    if (Instance() == this) FileWithBackupSetting().Finish();
}

void Ostrel_SaveGameManager::OnAppPause(bool paused) {
    if (!paused) return;
    // The mark is not tested here because an unforced save leaves an unmarked record alone. The
    // flush below is reached even if the debounce skips the save, since an earlier one may still
    // be under way.
    if (!IsFirstGameplay()) SaveOnApplicationEvent();
    Files::Flush();  // a phone may end a paused game without warning
}

void Ostrel_SaveGameManager::OnAppFocus(bool focused) {
    if (!focused && HasUnsavedProgress()) SaveOnApplicationEvent();
}

void Ostrel_SaveGameManager::SaveOnApplicationEvent() {
    // Losing focus and being paused often come together. After a save at 10 s, an event at 10.5 s
    // is dropped and one at 12 s goes through; a change skipped this way stays marked for a later
    // save.
    if (Clock::RealTime() - lastApplicationEventSaveTime_ < APPLICATION_EVENT_SAVE_DEBOUNCE) return;
    Save();
    lastApplicationEventSaveTime_ = Clock::RealTime();
}

Routine Ostrel_SaveGameManager::AutoSave() {
    while (true) {
        // The interval is read again for each wait, so a change between positive values takes hold
        // after the current one.
        co_await Seconds(autoSaveInterval);
        if (!HasUnsavedProgress()) continue;
        Save();
        Ostrel::DebugLog("Ostrel Save Manager: Auto save performed.");
    }
}

Ostrel_SaveData& Ostrel_SaveGameManager::LoadedData() {
    EnsureInitialized();
    return File().saveData;
}

bool Ostrel_SaveGameManager::IsInitialized() { return File().isInitialized; }

void Ostrel_SaveGameManager::EnsureInitialized() {
    if (IsInitialized()) return;
    // Loading goes on without an instance; the message is just a hint that no component is there
    // to save automatically.
    if (!Instance()) Ostrel::DebugLog("Ostrel Save Manager: No instance found, initializing with default data.");
    Load();
}

std::filesystem::path Ostrel_SaveGameManager::SaveFilePath() { return Ostrel_SaveFile::Path(); }

void Ostrel_SaveGameManager::MarkDirty() { File().isDirty = true; }

void Ostrel_SaveGameManager::Save(bool force) {
    EnsureInitialized();  // or a blank record would replace the player's
    FileWithBackupSetting().Save(force);
}

void Ostrel_SaveGameManager::Load() { FileWithBackupSetting().Load(); }

void Ostrel_SaveGameManager::Delete() {
    File().Delete();
    DeleteOstrelPreferences();
}

void Ostrel_SaveGameManager::ApplyLoadedSettings() {
    Mixer::SetVolume(LoadedData().audioVolume);
    Ostrel_GraphicsOptions::Apply();
    // A spawner that appears after this point gets its density from `OnTrafficSpawnerSpawned`.
    if (const Flox_SceneManager* traffic = Scenes::Find<Flox_SceneManager>())
        Ostrel::ApplyTrafficDensity(traffic->spawner, "Ostrel Save Manager: Traffic density applied: ");
    Ostrel::DebugLog("Ostrel Save Manager: Settings applied from save data.");
}

std::string Ostrel_SaveGameManager::GetSaveDataInfo() {
    const Ostrel_SaveData& record = LoadedData();
    return fmt::format(
        "Save Data Info:\nPlayer: {}\nMoney: ${}\nVehicle: {}\nOwned Vehicles: {}\nFirst Gameplay: {}\n"
        "Network Stats - Wins: {}, Losses: {}",
        record.playerName, record.playerMoney, record.selectedVehicle, record.ownedVehicles.size(),
        Text::Of(record.firstGameplay), record.multiplayerWins, record.multiplayerLosses);
}

float Ostrel_SaveGameManager::GetWinRate() {
    const Ostrel_SaveData& record = LoadedData();
    // Without matches there is nothing to divide by. The factor 100.f comes first to keep the
    // division in floating point: 3 wins in 4 matches give 75.
    return record.totalMultiplayerMatches == 0 ? 0 : 100.f * record.multiplayerWins / record.totalMultiplayerMatches;
}

void Ostrel_SaveGameManager::UpdateSaveData(const std::function<void(Ostrel_SaveData&)>& change) {
    change(LoadedData());
    MarkDirty();
}

void Ostrel_SaveGameManager::RecordMatchResult(bool won) {
    UpdateSaveData([won](Ostrel_SaveData& record) {
        // One of the two counters moves together with the total, which `GetWinRate` divides by.
        ++(won ? record.multiplayerWins : record.multiplayerLosses);
        ++record.totalMultiplayerMatches;
    });
}

void Ostrel_SaveGameManager::UpdateLastOnlineTime() {
    UpdateSaveData([](Ostrel_SaveData& record) { record.lastOnlineTime = Text::LocalTime("%m/%d/%Y %H:%M:%S"); });
}
