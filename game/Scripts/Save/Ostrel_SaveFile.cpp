/*
 * Reads the save record from disk, repairs or replaces it when damaged, and writes it back in the
 * background. Load tries the file, then the backup, then a new game, and notes in flags what must
 * be preserved. Those flags take effect in Write, which puts damaged files aside, then moves the
 * previous good text to the backup, and only then replaces the file. Failures come back later
 * through a callback that marks the record dirty again, and untoldTrouble carries the news to the
 * player.
 */
#include "game/Scripts/Save/Ostrel_SaveFile.h"

#include <unistd.h>

#include <ranges>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/storage/Json.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Ostrel.h"

using Ostrel::DebugLog;
using Ostrel::DebugLogError;
using Ostrel::DebugLogWarning;

namespace {

// Searched for as plain text before any parsing, so a file cut short or of another kind is
// recognized cheaply.
constexpr const char* kRequiredFields[] = {"playerName", "playerMoney", "selectedVehicle"};
constexpr size_t kMostMisfitsTold = 20;  ///< in the log, of one file

/// An owned car that names no car, or a car owned twice, means nothing.
void DropUnknownCars(std::vector<int>& owned, std::vector<Json::Misfit>& misfits) {
    const Ostrel_PlayerVehicles* list = Ostrel_PlayerVehicles::Instance();
    std::set<int> kept;
    std::erase_if(owned, [&, position = size_t{0}](int car) mutable {
        // Without the list of vehicles no index can be judged, so all count as known and only
        // repeats are dropped. With three cars, {0, 7, 0} becomes {0}: 7 names no car, and the
        // second 0 is a repeat.
        const bool known = !list || (car >= 0 && size_t(car) < list->playerVehicles.size());
        const bool repeated = known && !kept.insert(car).second;
        if (!known || repeated)
            misfits.push_back({fmt::format("'ownedVehicles.{}' is left out: {}", position,
                                           repeated ? "that car is owned already" : "it names no car"),
                               true});
        ++position;
        return !known || repeated;
    });
}

// Sets the starting values and options only. Totals, missions and purchases stay as they are in
// the record, so a full reset has to empty it first.
void StartNewGame(Ostrel_SaveData& record, const Ostrel_Settings& settings) {
    record.playerName = fmt::format("{} {:03}", settings.defaultPlayerName, Random().Int(0, 999));
    record.playerMoney = settings.defaultMoney;
    record.selectedVehicle = settings.defaultSelectedVehicleIndex;
    record.selectedScene = settings.defaultSelectedSceneIndex;
    record.audioVolume = settings.defaultAudioVolume;
    record.musicVolume = settings.defaultMusicVolume;
    record.imageEffects = settings.defaultImageEffects;
    record.shadows = settings.defaultShadows;
    record.drawDistance = settings.defaultDrawDistance;
    record.shadowResolution = settings.defaultShadowResolution;
    record.maxRealtimeLights = settings.defaultMaxRealtimeLights;
    record.antialiasingMode = settings.defaultAntialiasingMode;
    record.softShadows = settings.defaultSoftShadows;
    record.autoHandbrakeEnabled = settings.defaultAutoHandbrakeEnabled;
    record.trafficDensity = settings.defaultTrafficDensity;
    record.multiplayerLevel = settings.defaultMultiplayerLevel;
    record.firstGameplay = true;
    // The starting car must be owned as well as selected, so this comes after selectedVehicle is
    // set.
    record.AddOwnedVehicle(record.selectedVehicle);
}

}  // namespace

Files::Path Ostrel_SaveFile::Path() {
    const Ostrel_Settings* settings = Ostrel_Settings::Instance();
    // With the process id in the name, several running copies of the game each have a file of
    // their own.
    const bool perProcess = settings && settings->useProcessIdForSaveFile;
    return Files::DataFolder() /
           (perProcess ? fmt::format("Ostrel_SaveData_{}.json", getpid()) : "Ostrel_SaveData.json");
}

void Ostrel_SaveFile::Load() {
    isInitialized = true;
    // Whatever an earlier Load noted about damage belongs to the files as they were then, so it is
    // cleared before reading again.
    nextBackup_.clear();
    setAside_ = setAsideBackup_ = keepBackup_ = false;
    copies_.clear();
    if (!Files::Exists(Path())) {
        DebugLog("Ostrel Save Manager: No save file found, using default data.");
        SetDefaultValues();
        return Save(false);
    }

    const Result<std::string> text = Files::Read(Path(), kLargestSave);
    if (!text) {
        // The file may be sound, or be no file at all, or a link to nothing: it is kept, and set aside before anything
        // takes its place.
        DebugLogError("Ostrel Save Manager: Failed to load game data: {}", text.Error());
        // Nothing is written in this branch, so the unread file stays in place until the first
        // save. nextBackup_ stays empty, and that save leaves the backup alone.
        setAside_ = true;
        if (LoadBackup()) return;
        untoldTrouble = Trouble::ProgressLost;
        SetDefaultValues();
        return;
    }

    std::string parseError;
    if (const Damage damage = Adopt(*text, Path(), parseError); damage != Damage::None)
        return Recover(*text, damage, parseError);
    // Only a text that was read without loss may become the next backup. After a loss the older
    // backup may still hold the missing values, so it is not replaced.
    if (keepBackup_)
        untoldTrouble = Trouble::ValuesLost;
    else
        nextBackup_ = *text;
    DebugLog("Ostrel Save Manager: Game loaded successfully from {}", Path().string());
}

// The checks run from cheap to costly, and each failure returns before saveData is touched.
// Recover and LoadBackup can therefore try another source with the record unchanged.
Ostrel_SaveFile::Damage Ostrel_SaveFile::Adopt(const std::string& text, const Files::Path& source,
                                               std::string& parseError) {
    if (text.empty()) return Damage::Empty;
    if (!std::ranges::all_of(kRequiredFields, [&](const char* field) { return Text::Contains(text, field); }))
        return Damage::MissingFields;
    // A JSON array could contain the required names and still be no record.
    if (Text::Trim(text).starts_with('[')) return Damage::NoRecord;

    // One bad value costs only itself.
    Ostrel_SaveData loaded;
    std::vector<Json::Misfit> misfits;
    if (const Status read = Json::Read(text, loaded, {.misfits = &misfits}); !read) {
        parseError = read.Error();
        return Damage::Unparsable;
    }
    DropUnknownCars(loaded.ownedVehicles, misfits);
    // A badly damaged file could flood the log: of 25 misfits, 20 are told one by one and the rest
    // as "5 more".
    for (const Json::Misfit& misfit : misfits | std::views::take(kMostMisfitsTold))
        DebugLogWarning("Ostrel Save Manager: In {}, {}", source.filename().string(), misfit.description);
    if (misfits.size() > kMostMisfitsTold)
        DebugLogWarning("Ostrel Save Manager: In {}, {} more values do not fit.", source.filename().string(),
                        misfits.size() - kMostMisfitsTold);
    if (std::ranges::any_of(misfits, &Json::Misfit::lost)) {
        // The source goes with the text because it may be the backup, and the copy is to be kept
        // under the name of the file it came from.
        copies_.emplace_back(source, text);
        keepBackup_ = true;
    }
    saveData = std::move(loaded);
    Migrate();
    return Damage::None;
}

// Reached when the file was read but not adopted. The log tells the kind of damage, the backup is
// tried, and a new game is the last resort.
void Ostrel_SaveFile::Recover(const std::string& text, Damage damage, const std::string& parseError) {
    if (damage == Damage::MissingFields)
        DebugLogWarning(
            "Ostrel Save Manager: Save file appears corrupted (missing required fields), attempting backup.");
    if (damage == Damage::NoRecord)
        DebugLogError("Ostrel Save Manager: Failed to deserialize save data, attempting backup.");
    if (damage == Damage::Unparsable) DebugLogError("Ostrel Save Manager: Failed to load game data: {}", parseError);
    setAside_ = damage != Damage::Empty;  // an empty file holds nothing to mend
    if (LoadBackup()) return;

    if (damage == Damage::Empty) DebugLogWarning("Ostrel Save Manager: Save file is empty, using default data.");
    untoldTrouble = Trouble::ProgressLost;
    nextBackup_ = text;  // no good backup is lost by this; the damaged file itself is set aside before the write
    SetDefaultValues();
    // A damaged file is replaced at once by a forced save, which sets it aside first. For an empty
    // one the save is not forced, so it is written only if the record is dirty.
    Save(damage != Damage::Empty);
}

bool Ostrel_SaveFile::LoadBackup() {
    if (!Files::Exists(BackupPath())) return false;
    const Result<std::string> text = Files::Read(BackupPath(), kLargestSave);
    std::string parseError = text ? "" : text.Error();
    // A backup that cannot be read counts as unparsable, so it is set aside like one with bad
    // content.
    if (const Damage damage = text ? Adopt(*text, BackupPath(), parseError) : Damage::Unparsable;
        damage != Damage::None) {
        DebugLogWarning("Ostrel Save Manager: The backup file cannot be used either{}{}.",
                        parseError.empty() ? "" : ": ", parseError);
        setAsideBackup_ = damage != Damage::Empty;  // it too is kept for good, before a write replaces it
        return false;
    }
    DebugLog("Ostrel Save Manager: Loaded from backup file.");
    // nextBackup_ is left empty on purpose of the next write: the backup that has just proved good
    // stays until a newer text has been written to the main file.
    untoldTrouble = Trouble::BackupLoaded;
    return true;
}

void Ostrel_SaveFile::Migrate() {
    if (saveData.version == 0) {
        DebugLog("Ostrel Save Manager: Migrating save data from version 0 to version 1.");
        saveData.version = 1;
        // Marked dirty, or the migrated record would count as unchanged and not be saved.
        isDirty = true;
    }
    if (saveData.version == CURRENT_SAVE_VERSION)
        DebugLog("Ostrel Save Manager: Save data is current version ({}).", CURRENT_SAVE_VERSION);
    if (saveData.version > CURRENT_SAVE_VERSION)
        DebugLogWarning(
            "Ostrel Save Manager: Save data version ({}) is newer than current version ({}). "
            "This may cause compatibility issues.",
            saveData.version, CURRENT_SAVE_VERSION);
}

void Ostrel_SaveFile::SetDefaultValues() {
    if (const Ostrel_Settings* settings = Ostrel_Settings::Instance()) {
        StartNewGame(saveData, *settings);
        DebugLog("Ostrel Save Manager: Default values set. Player name: {}, Money: ${}", saveData.playerName,
                 saveData.playerMoney);
        return;
    }
    DebugLogWarning("Ostrel Save Manager: Settings not available, using fallback defaults.");
    // The fallback takes the default values of the settings type itself and changes only the name.
    Ostrel_Settings fallback;
    fallback.defaultPlayerName = "Player";
    StartNewGame(saveData, fallback);
}

void Ostrel_SaveFile::Save(bool force) {
    if (!force && !isDirty) return DebugLog("Ostrel Save Manager: No changes to save, skipping.");
    // Catches changes that cancel out, such as an option switched on and off again. The time of
    // saving is no obstacle, since only Write stamps it. Before the first write of the run
    // lastSavedText_ is empty, so a dirty record is then written.
    if (!force && Json::Write(saveData, Json::Style::Pretty) == lastSavedText_) {
        isDirty = false;
        return DebugLog("Ostrel Save Manager: Data hash unchanged, skipping save.");
    }
    Write("Failed to save game data");
}

void Ostrel_SaveFile::Finish() {
    // Waiting comes first, because a write still under way may yet fail and mark the record dirty,
    // which the next line has to see.
    Files::Flush();
    if (isDirty && !saveData.firstGameplay) Write("Failed to save on destroy");
}

void Ostrel_SaveFile::Write(const char* failureMessage) {
    // If damaged files could not be preserved, nothing is written at all, and the record stays
    // dirty for another try.
    if (!KeepDamagedFiles()) return;
    saveData.lastSaveTime = Text::LocalTime("%Y-%m-%d %H:%M:%S");
    saveData.version = CURRENT_SAVE_VERSION;
    // Must come before nextBackup_ takes the new text. The backup thus trails by one write: after
    // saving A, B and C, the file holds C and the backup B.
    WriteBackup();
    nextBackup_ = lastSavedText_ = Json::Write(saveData, Json::Style::Pretty);
    isDirty = false;

    // The callback runs later and uses this object, which must outlive the writes that are
    // pending.
    Files::WriteInBackground(Path(), lastSavedText_, [this, failureMessage](const Status& written) {
        // Only the first failure in a row is reported to the player; the log gets each one.
        if (!written && !lastWriteFailed_) untoldTrouble = Trouble::CannotWrite;
        lastWriteFailed_ = !written;
        if (written) return DebugLog("Ostrel Save Manager: Game saved successfully to {}", Path().string());
        isDirty = true;
        // Otherwise the next Save would find its text equal to one that never reached the disk,
        // and skip it.
        lastSavedText_.clear();
        DebugLogError("Ostrel Save Manager: {}: {}", failureMessage, written.Error());
        if (std::error_code ignored; std::filesystem::exists(BackupPath(), ignored))
            DebugLogWarning("Ostrel Save Manager: Attempting to restore from backup due to save failure.");
    });
}

// Each mark is cleared as soon as its own file is dealt with, so a retry after a failure goes on
// where this stopped and makes no second copy of what is already kept.
bool Ostrel_SaveFile::KeepDamagedFiles() {
    if (setAside_ && !Kept(Files::SetAside(Path(), ".damaged"), Path())) return false;
    setAside_ = false;
    if (setAsideBackup_ && !Kept(Files::SetAside(BackupPath(), ".damaged"), BackupPath())) return false;
    setAsideBackup_ = false;
    for (; !copies_.empty(); copies_.pop_back()) {
        const auto& [source, text] = copies_.back();
        // The copy is made from the text in memory, and its entry is dropped only after success.
        if (!Kept(Files::KeepCopy(source, ".damaged", text), source)) return false;
    }
    return true;
}

// Judges one attempt to preserve a file, and tells the caller whether the write may go ahead. Only
// an error stops it; a full set of copies does not.
bool Ostrel_SaveFile::Kept(const Result<Files::Aside>& aside, const Files::Path& source) {
    if (!aside) {
        // Writing now would replace the only copy of what may yet be mended.
        DebugLogError("Ostrel Save Manager: Failed to save game data: {}", aside.Error());
        if (!lastWriteFailed_) untoldTrouble = Trouble::CannotWrite;
        lastWriteFailed_ = isDirty = true;
        return false;
    }
    if (aside->full) {
        // The progress is saved all the same: the copies of old damage must not stop the saving for good.
        DebugLogError("Ostrel Save Manager: {} as it was read is lost, for {} damaged copies lie beside it already.",
                      source.filename().string(), Files::kMostSetAside);
        untoldNotKept = true;
    } else if (!aside->name.empty()) {
        DebugLogWarning("Ostrel Save Manager: The damaged save file is kept as {}.", aside->name.string());
    }
    return true;
}

void Ostrel_SaveFile::WriteBackup() {
    // An empty text would wipe out a good backup, so it is never written.
    if (!createBackup || keepBackup_ || nextBackup_.empty()) return;
    // A failed backup is only logged; it neither stops the save nor marks the record.
    Files::WriteInBackground(BackupPath(), nextBackup_, [](const Status& written) {
        if (written)
            DebugLog("Ostrel Save Manager: Backup created.");
        else
            DebugLogWarning("Ostrel Save Manager: Failed to create backup: {}", written.Error());
    });
}

void Ostrel_SaveFile::Delete() {
    if (Files::Exists(Path())) {
        // Each step runs only if those before it succeeded, and a mark is cleared only once its
        // file is gone. After a failure, a damaged file that is still there will be set aside
        // before the next write.
        Status removed = Files::Remove(Path());
        if (removed) setAside_ = false;
        if (removed) copies_.clear();
        if (removed) removed = Files::Remove(BackupPath());
        if (removed) setAsideBackup_ = keepBackup_ = false;
        if (removed)
            DebugLog("Ostrel Save Manager: Save file deleted successfully.");
        else
            DebugLogError("Ostrel Save Manager: Failed to delete save file: {}", removed.Error());
    }
    // Texts of the deleted game must not come back, neither as the next backup nor as the measure
    // of what is unchanged.
    lastSavedText_.clear();
    nextBackup_.clear();
    // Emptied first, since the defaults do not touch totals, missions or purchases. The new game
    // is not written here.
    saveData = {};
    SetDefaultValues();
    isInitialized = true;
}
