#include "engine/storage/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

namespace Resources {
namespace {

struct Entry {
    std::function<Shared<Asset>()> build;
    std::optional<DataKind> data;
    Shared<Asset> asset;
    std::string failure;  ///< why it cannot be made at all
    bool loading = false;
    std::vector<Json::NameUse> names;  ///< that its text gives, to be looked up once all is read
    /// Of its file as it was read; of two files that may not hold the same thing, the later is at fault.
    std::filesystem::file_time_type written{};
    int overridden = 0;  ///< the place of its latest change by `Override` among all of them, if any
    /// 0 as read; `Override` numbers each of the values that it sets, anew, and puts the number back with the values.
    int revision = 0;
    /// The data assets that it was made or checked from, whose change by `Override` has it checked again.
    std::set<std::string, std::less<>> uses;
};

struct Store {
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> names;                                                       ///< in the order added
    std::map<std::string, std::function<std::vector<std::string>()>, std::less<>> kinds;  ///< of names, by `AddNames`
    std::vector<std::pair<std::string, std::function<Status()>>> checks;                  ///< by `AddCheck`
    std::vector<Entry*> reading;  ///< the data assets being read or checked, the innermost last
    int overrides = 0, revisions = 0;

    void Add(std::string name, Entry entry) {
        if (entries.insert_or_assign(name, std::move(entry)).second) names.push_back(std::move(name));
    }
    Entry* Find(std::string_view name) {
        const auto found = entries.find(name);
        return found == entries.end() ? nullptr : &found->second;
    }
    /// Notes that what is being read or checked is made from that data asset.
    void NoteUse(std::string_view name, const Entry& used) {
        if (used.data && !reading.empty() && reading.back() != &used) reading.back()->uses.emplace(name);
    }
};

/// While it lasts, what the entry reads of other data assets is noted as its uses.
class Reading {
public:
    explicit Reading(Entry& entry) { Service<Store>().reading.push_back(&entry); }
    ~Reading() { Service<Store>().reading.pop_back(); }
    Reading(const Reading&) = delete;
    Reading& operator=(const Reading&) = delete;
};

Result<Shared<Asset>> ReadData(std::string_view name, const DataKind& kind, Entry& entry) {
    const Files::Path path = Files::AssetFolder() / fmt::format("{}.json", name);
    const auto text = Files::Read(path, kLargestFile);
    if (!text) return Failure{text.Error()};
    std::error_code unknown;
    entry.written = std::filesystem::last_write_time(path, unknown);
    std::vector<Json::NameUse>& names = entry.names;
    Shared<Asset> asset = kind.create();
    const AnyValue record = kind.asRecord(*asset);
    Json::ReadOptions options = HandWritten();
    options.names = &names;
    Status read = Json::ReadValue(*text, record, options);
    if (read && kind.check) read = kind.check(record);
    if (!read) return Fail("assets/{}.json: {}", name, read.Error());
    return asset;
}

Status EnsureLoaded(std::string_view name, Entry& entry) {
    if (entry.asset) return {};
    if (!entry.failure.empty()) return Failure{entry.failure};
    if (entry.loading) return Fail("Resource '{}' is needed to make itself.", name);
    entry.loading = true;
    entry.names.clear();
    const Reading reading(entry);
    const auto made = entry.data ? ReadData(name, *entry.data, entry) : Result<Shared<Asset>>(entry.build());
    entry.loading = false;
    if (!made) return made;
    entry.asset = *made;
    if (entry.asset) entry.asset->resourceName = name;
    return {};
}

}  // namespace

Json::ReadOptions HandWritten() {
    return {
        .rejectUnknown = true, .requireListed = true, .finiteOnly = true, .longestText = kLongestText, .ruled = true};
}

void Add(std::string name, std::function<Shared<Asset>()> build) {
    Service<Store>().Add(std::move(name), {.build = std::move(build)});
}

void AddData(std::string name, DataKind kind) { Service<Store>().Add(std::move(name), {.data = kind}); }

std::optional<DataKind> DataKindOf(std::string_view name) {
    const Entry* entry = Service<Store>().Find(name);
    return entry ? entry->data : std::nullopt;
}

void AddDataFolder(std::string_view folder,
                   const std::function<Result<DataKind>(const std::string& name, std::string_view text)>& choose) {
    std::vector<Files::Path> files;
    std::error_code missing;
    for (const auto& file : std::filesystem::directory_iterator(Files::AssetFolder() / folder, missing))
        if (Text::Lower(file.path().filename().string()).ends_with(".json")) files.push_back(file.path());
    std::ranges::sort(files);

    for (const Files::Path& file : files) {
        // A hidden file is another program's, as an editor's lock on a file that it has open, or the twin that some
        // systems write beside a copied file: passed over, with a word.
        if (const std::string name = file.filename().string(); name.starts_with('.') && name.size() > 5) {
            Log::Warning("assets/{}/{}: not read, for a name that starts with a dot is a hidden file's", folder,
                         Text::Shown(name));
            continue;
        }
        // A file meant for the folder, but named so that it would not be read, is told rather than passed over.
        if (file.extension() != ".json" || file.stem().empty()) {
            const std::string written = fmt::format("{}/{}", folder, file.filename().string());
            Service<Store>().Add(written, {.failure = fmt::format("assets/{}: not read; a file here is read if its "
                                                                  "name is a name of its own and '.json' in small "
                                                                  "letters, as in Race.json",
                                                                  Text::Shown(written))});
            continue;
        }
        std::string name = fmt::format("{}/{}", folder, file.stem().string());
        const Result<std::string> text = Files::Read(file, kLargestFile);
        if (!text) {
            Service<Store>().Add(std::move(name), {.failure = text.Error()});
            continue;
        }
        const Result<DataKind> kind = choose(name, *text);
        if (!kind)
            Service<Store>().Add(name, {.failure = fmt::format("assets/{}.json: {}", name, kind.Error())});
        else
            AddData(std::move(name), *kind);
    }
}

Shared<Asset> Find(std::string_view name) {
    Entry* entry = Service<Store>().Find(name);
    if (!entry) return nullptr;
    Service<Store>().NoteUse(name, *entry);
    if (const Status loaded = EnsureLoaded(name, *entry); !loaded) Log::Error("{}", loaded.Error());
    return entry->asset;
}

std::vector<std::string> NamesIn(std::string_view folder) {
    const std::string prefix = fmt::format("{}/", folder);
    std::vector<std::string> names;
    for (const std::string& name : Service<Store>().names)
        if (name.starts_with(prefix)) names.push_back(name);
    return names;
}

void ReleaseUnused(bool (*isOfKind)(const Asset&)) {
    for (auto& [name, entry] : Service<Store>().entries)
        if (!entry.data && entry.asset.use_count() == 1 && isOfKind(*entry.asset)) entry.asset.reset();
}

namespace {

/// Whether each name that the file's text gives is one of its kind.
Status CheckNames(std::string_view file, const std::vector<Json::NameUse>& uses) {
    std::map<std::string, std::vector<std::string>, std::less<>> known;
    for (const Json::NameUse& use : uses) {
        auto found = known.find(use.kind);
        if (found == known.end()) found = known.emplace(use.kind, NamesOf(use.kind)).first;
        const std::vector<std::string>& names = found->second;
        if (std::ranges::find(names, use.name) != names.end()) continue;
        // As written, so that a look-alike of a name reads apart from the name.
        return Fail("assets/{}.json: '{}': '{}' is no {}; {}", file, use.path, Text::Shown(use.name), use.kind,
                    names.empty() ? "there is none" : fmt::format("it is one of {}", fmt::join(names, ", ")));
    }
    return {};
}

Status CheckAcrossFiles() {
    for (const auto& [file, check] : Service<Store>().checks)
        if (Status checked = check(); !checked) return Fail("assets/{}.json: {}", file, checked.Error());
    return {};
}

}  // namespace

Status LoadAllData() {
    for (auto& [name, entry] : Service<Store>().entries) {
        if (!entry.data && entry.failure.empty()) continue;
        if (Status loaded = EnsureLoaded(name, entry); !loaded) return loaded;
    }
    for (const auto& [name, entry] : Service<Store>().entries)
        if (Status named = CheckNames(name, entry.names); !named) return named;
    return CheckAcrossFiles();
}

void AddCheck(std::string file, std::function<Status()> check) {
    Service<Store>().checks.emplace_back(std::move(file), std::move(check));
}

void AddNames(std::string kind, std::function<std::vector<std::string>()> names) {
    Service<Store>().kinds.insert_or_assign(std::move(kind), std::move(names));
}

std::vector<std::string> NamesOf(std::string_view kind) {
    const auto& kinds = Service<Store>().kinds;
    const auto found = kinds.find(kind);
    return found == kinds.end() ? std::vector<std::string>{} : found->second();
}

std::vector<std::string> InOrderWritten(std::string_view folder) {
    std::vector<std::pair<std::tuple<int, std::filesystem::file_time_type, std::string>, std::string>> order;
    for (const std::string& name : NamesIn(folder)) {
        const Entry& entry = *Service<Store>().Find(name);
        if (entry.data) order.push_back({{entry.overridden, entry.written, name}, name});
    }
    std::ranges::sort(order);
    std::vector<std::string> names;
    for (auto& [when, name] : order) names.push_back(std::move(name));
    return names;
}

int Revision(std::string_view name) {
    Store& store = Service<Store>();
    const Entry* entry = store.Find(name);
    if (!entry) return 0;
    store.NoteUse(name, *entry);
    return entry->revision;
}

namespace {

/// Every rule that the data asset's text went through, once a member of it has changed: its own check, and the names,
/// the checks of the other data assets that were made from it and the rules across files, which may read it.
Status CheckAgain(std::string_view name, Entry& changed) {
    Store& store = Service<Store>();
    if (Status named = CheckNames(name, changed.names); !named) return named;
    const AnyValue record = changed.data->asRecord(*changed.asset);
    if (changed.data->check) {
        const Reading reading(changed);
        if (Status checked = changed.data->check(record); !checked) return Fail("{}: {}", name, checked.Error());
    }
    for (auto& [other, entry] : store.entries) {
        if (&entry == &changed || !entry.asset || !entry.data || !entry.data->check || !entry.uses.contains(name))
            continue;
        const Reading reading(entry);
        if (Status checked = entry.data->check(entry.data->asRecord(*entry.asset)); !checked)
            return Fail("assets/{}.json: {}", other, checked.Error());
    }
    for (const auto& [other, entry] : store.entries)
        if (Status named = CheckNames(other, entry.names); !named) return named;
    return CheckAcrossFiles();
}

}  // namespace

Status Override(std::string_view assignment) {
    const size_t dot = assignment.find('.'), equals = assignment.find('=');
    if (equals == assignment.npos || dot > equals) return Fail("'{}' is not of the form Asset.field=JSON", assignment);

    const std::string_view name = assignment.substr(0, dot), member = assignment.substr(dot + 1, equals - dot - 1);
    Store& store = Service<Store>();
    Entry* entry = store.Find(name);
    if (!entry || !entry->data) return Fail("unknown data asset '{}'", Text::Shown(name));
    if (Status loaded = EnsureLoaded(name, *entry); !loaded) return loaded;

    const AnyValue record = entry->data->asRecord(*entry->asset);
    FieldList fields;
    record.type->listFields(record.address, fields);
    const Shared<void> before = record.type->duplicate(record.address);
    Json::ReadOptions options = HandWritten();
    std::vector<Json::NameUse> names;
    options.names = &names;
    if (Status read = Json::ReadMember(assignment.substr(equals + 1), fields, member, options,
                                       record.type->rules ? record.type->rules() : std::span<const FieldRule>{});
        !read)
        return Fail("{}: {}", name, read.Error());

    // The names that the member gave before are those that it gives now.
    std::vector<Json::NameUse> given = entry->names;
    const std::string inside = fmt::format("{}.", member);
    std::erase_if(entry->names,
                  [&](const Json::NameUse& use) { return use.path == member || use.path.starts_with(inside); });
    entry->names.insert(entry->names.end(), names.begin(), names.end());
    const int revision = std::exchange(entry->revision, ++store.revisions),
              overridden = std::exchange(entry->overridden, ++store.overrides);
    if (Status checked = CheckAgain(name, *entry); !checked) {
        record.type->copy(record.address, before.get());
        entry->names = std::move(given);
        entry->revision = revision;
        entry->overridden = overridden;
        return checked;
    }
    return {};
}

}  // namespace Resources
