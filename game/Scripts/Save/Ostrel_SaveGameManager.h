#pragma once

#include <filesystem>

#include "game/Scripts/Base/AOstrel_Manager.h"
#include "game/Scripts/Save/Ostrel_SaveData.h"

/// Keeps the save record for the whole run. The static operations need no component; the component, which outlives
/// scenes, adds the automatic saves and gives each scene the stored options.
class Ostrel_SaveGameManager : public AOstrel_Manager {
    COMPONENT(Ostrel_SaveGameManager, AOstrel_Manager)
public:
    static constexpr float APPLICATION_EVENT_SAVE_DEBOUNCE = 2;  ///< s

    static Ostrel_SaveGameManager* Instance() { return FirstInScene<Ostrel_SaveGameManager>(); }

    float autoSaveInterval = 30;  ///< game seconds; 0 for never
    bool createBackup = true;     ///< keeps the previous save beside the file

    /// The record, loaded on first use. Whoever changes it calls `MarkDirty`.
    static Ostrel_SaveData& LoadedData();
    static bool IsInitialized();
    static void EnsureInitialized();
    static std::filesystem::path SaveFilePath();

    static void MarkDirty();
    /// Writes in the background; unless forced, only a record that is marked and differs from what was written last.
    static void Save(bool force = false);
    static void Load();
    /// Deletes the file and the game's preferences, and starts a new game.
    static void Delete();
    static void ApplyLoadedSettings();

    static bool IsFirstGameplay() { return LoadedData().firstGameplay; }
    static std::string GetSaveDataInfo();
    static Ostrel_SaveData GetSaveDataCopy() { return LoadedData(); }
    static float GetWinRate();  ///< 0..100
    /// These three mark the record.
    static void UpdateSaveData(const std::function<void(Ostrel_SaveData&)>& change);
    static void RecordMatchResult(bool won);
    static void UpdateLastOnlineTime();

    FIELDS(autoSaveInterval, createBackup)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

    Routine AutoSave();
    void SaveOnApplicationEvent();

    RoutineHandle autoSave_;
    double lastApplicationEventSaveTime_ = 0;
};
