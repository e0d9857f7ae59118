#pragma once

#include "engine/storage/Files.h"
#include "game/Scripts/Save/Ostrel_SaveData.h"

/// The save record with its file and backup. The game goes through `Ostrel_SaveGameManager`, which holds the only one.
class Ostrel_SaveFile {
public:
    static constexpr int CURRENT_SAVE_VERSION = 1;

    enum class Trouble { None, BackupLoaded, ProgressLost, CannotWrite };

    static Files::Path Path();

    Ostrel_SaveData saveData;
    bool isInitialized = false;
    bool isDirty = false;
    bool createBackup = false;
    Trouble untoldTrouble = Trouble::None;  ///< until the player has been told

    /// Falls back to the backup, and then to a new game.
    void Load();
    /// Returns at once. A failure is logged later, and marks the record again.
    void Save(bool force);
    /// For the end of the run: waits for the disk, and tries once more if the last write failed.
    void Finish();
    void Delete();

private:
    enum class Damage { None, Empty, MissingFields, NoRecord, Unparsable };

    static Files::Path BackupPath() { return Path() += ".backup"; }

    /// Takes the record from the text, unless that is damaged. A value that does not fit is only warned of.
    Damage Adopt(const std::string& text, const Files::Path& source, std::string& parseError);
    void Recover(const std::string& text, Damage damage, const std::string& parseError);
    bool LoadBackup();
    void Migrate();
    void SetDefaultValues();
    void Write(const char* failureMessage);
    /// False if it failed, which counts as a failed write.
    bool SetAsideDamagedFile();
    void WriteBackup();

    std::string lastSavedText_;  ///< of this run's last write, unless it failed
    std::string nextBackup_;     ///< what the next write moves to the backup; empty leaves the backup alone
    bool lastWriteFailed_ = false;
    bool setAside_ = false;  ///< the file could not be taken, and is to be kept before a write replaces it
};
