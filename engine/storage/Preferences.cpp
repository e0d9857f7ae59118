#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace Preferences {
namespace {

struct Values {
    std::map<std::string, std::string> texts;
    std::map<std::string, int> ints;
    FIELDS(texts, ints)
};

struct Store {
    Store() {
        if (!Files::Exists(path)) return;
        const auto text = Files::Read(path);
        std::vector<Json::Misfit> misfits;
        const Status read = text ? Json::Read(*text, values, {.misfits = &misfits}) : Status(text);
        for (const Json::Misfit& misfit : misfits) Log::Warning("In the preferences, {}", misfit.description);
        // What was left out is not lost: the file as it was is kept before the first write replaces it.
        if (std::ranges::any_of(misfits, &Json::Misfit::lost)) damagedCopy = *text;
        if (read) return;
        // Moved, not copied: the file may be no file at all, or one that cannot be read.
        const Result<Files::Aside> aside = Files::SetAside(path, ".damaged");
        Log::Warning("The preferences in {} are ignored: {}. {}", path.string(), read.Error(),
                     !aside        ? aside.Error()
                     : aside->full ? NotKept()
                                   : fmt::format("They are kept as {}.", aside->name.filename().string()));
    }

    static std::string NotKept() {
        return fmt::format("They are not kept, for {} damaged copies lie beside them already.", Files::kMostSetAside);
    }

    /// Written before anything else, if it has to be: false while it cannot be.
    bool KeepDamagedCopy() {
        if (damagedCopy.empty()) return true;
        const Result<Files::Aside> kept = Files::KeepCopy(path, ".damaged", damagedCopy);
        if (kept && kept->full) {
            // The preferences are saved all the same: a folder full of old copies must not cost the new ones.
            Log::Error("The preferences as they were read are lost. {}", NotKept());
            damagedCopy.clear();
        } else if (kept) {
            Log::Warning("The preferences as they were read are kept as {}.", kept->name.filename().string());
            damagedCopy.clear();
        } else if (!std::exchange(copyFailed, true)) {
            Log::Error("The preferences are not saved, or they would lose what could not be read: {}", kept.Error());
        }
        return static_cast<bool>(kept);
    }

    const Files::Path path = Files::DataFolder() / "preferences.json";
    Values values;
    bool changed = false;
    std::string damagedCopy;  ///< what a reader could not take in full, to keep before the next write
    bool copyFailed = false;
};

Values& Stored() { return Service<Store>().values; }

template <class T>
T Get(const std::map<std::string, T>& map, const std::string& key, const T& fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

template <class T>
void Set(std::map<std::string, T>& map, const std::string& key, T value) {
    if (const auto found = map.find(key); found != map.end() && found->second == value) return;
    Remove(key);
    map[key] = std::move(value);
    Service<Store>().changed = true;
}

}  // namespace

bool Has(const std::string& key) {
    const Values& values = Stored();
    return values.texts.contains(key) || values.ints.contains(key);
}

std::string GetString(const std::string& key, const std::string& fallback) {
    return Get(Stored().texts, key, fallback);
}
int GetInt(const std::string& key, int fallback) { return Get(Stored().ints, key, fallback); }

void SetString(const std::string& key, std::string value) { Set(Stored().texts, key, std::move(value)); }
void SetInt(const std::string& key, int value) { Set(Stored().ints, key, value); }

void Remove(const std::string& key) {
    Values& values = Stored();
    if (values.texts.erase(key) + values.ints.erase(key)) Service<Store>().changed = true;
}

void KeepAsDamaged() {
    Store& store = Service<Store>();
    if (store.damagedCopy.empty()) store.damagedCopy = Json::Write(store.values, Json::Style::Pretty);
}

void Save() {
    auto* store = Services::Existing<Store>();
    if (!store || !std::exchange(store->changed, false)) return;
    // A copy that cannot be kept is tried again with the next change, not every frame.
    if (!store->KeepDamagedCopy()) return;
    Files::WriteInBackground(store->path, Json::Write(store->values, Json::Style::Pretty));
}

void Flush() {
    Save();
    Files::Flush();
}

}  // namespace Preferences
