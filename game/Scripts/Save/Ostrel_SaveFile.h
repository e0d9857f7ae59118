#pragma once

#include "engine/storage/Files.h"
#include "game/Scripts/Save/Ostrel_SaveData.h"

/// The save record with its file and backup. The game goes through `Ostrel_SaveGameManager`, which holds the only one.
class Ostrel_SaveFile {
public:
    static constexpr int CURRENT_SAVE_VERSION = 1;

    enum class Trouble { None, BackupLoaded, ValuesLost, ProgressLost, CannotWrite };
    /// A file of more, even from a player who owns every car and bought every part, is no save of this game.
    static constexpr size_t kLargestSave = 1 << 20;

    static Files::Path Path();

    Ostrel_SaveData saveData;
    bool isInitialized = false;
    bool isDirty = false;
    bool createBackup = false;
    Trouble untoldTrouble = Trouble::None;  ///< until the player has been told
    bool untoldNotKept = false;             ///< a damaged file was not kept, until the player has been told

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

    /// Takes the record from the text, unless that is damaged. A value that does not fit costs only itself; if any is
    /// left out, the text is kept as a damaged file before the next write.
    Damage Adopt(const std::string& text, const Files::Path& source, std::string& parseError);
    void Recover(const std::string& text, Damage damage, const std::string& parseError);
    bool LoadBackup();
    void Migrate();
    void SetDefaultValues();
    void Write(const char* failureMessage);
    /// Keeps what could not be read in full before a write may replace it. False if it failed, which counts as a
    /// failed write; with no room left for another copy, the write goes ahead and the player is told.
    bool KeepDamagedFiles();
    bool Kept(const Result<Files::Aside>& aside, const Files::Path& source);
    void WriteBackup();

    std::string lastSavedText_;  ///< of this run's last write, unless it failed
    std::string nextBackup_;     ///< what the next write moves to the backup; empty leaves the backup alone
    bool lastWriteFailed_ = false;
    /// The file, or its backup, could not be taken, and is to be set aside before a write replaces it.
    bool setAside_ = false, setAsideBackup_ = false;
    /// Texts that lost values when they were read, by the file that they came from, to be copied aside.
    std::vector<std::pair<Files::Path, std::string>> copies_;
    bool keepBackup_ = false;  ///< the backup stays as it is for the run, for the run has lost values
};
