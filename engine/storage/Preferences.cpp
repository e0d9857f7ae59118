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
        std::vector<std::string> misfits;
        const Status read = text ? Json::Read(*text, values, {.misfits = &misfits}) : Status(text);
        for (const std::string& misfit : misfits) Log::Warning("In the preferences, {}", misfit);
        if (read) return;
        // Moved, not copied: the file may be no file at all, or one that cannot be read.
        const Result<Files::Path> aside = Files::SetAside(path, ".damaged");
        Log::Warning("The preferences in {} are ignored: {}. {}", path.string(), read.Error(),
                     aside ? fmt::format("They are kept as {}.", aside->filename().string()) : aside.Error());
    }

    const Files::Path path = Files::DataFolder() / "preferences.json";
    Values values;
    bool changed = false;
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

void Save() {
    auto* store = Services::Existing<Store>();
    if (!store || !std::exchange(store->changed, false)) return;
    Files::WriteInBackground(store->path, Json::Write(store->values, Json::Style::Pretty));
}

void Flush() {
    Save();
    Files::Flush();
}

}  // namespace Preferences
