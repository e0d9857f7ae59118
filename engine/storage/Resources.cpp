#include "engine/storage/Resources.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Services.h"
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
};

struct Store {
    std::map<std::string, Entry, std::less<>> entries;
    std::vector<std::string> names;                                                       ///< in the order added
    std::map<std::string, std::function<std::vector<std::string>()>, std::less<>> kinds;  ///< of names, by `AddNames`
    std::vector<std::pair<std::string, std::function<Status()>>> checks;                  ///< by `AddCheck`

    void Add(std::string name, Entry entry) {
        if (entries.insert_or_assign(name, std::move(entry)).second) names.push_back(std::move(name));
    }
    Entry* Find(std::string_view name) {
        const auto found = entries.find(name);
        return found == entries.end() ? nullptr : &found->second;
    }
};

Result<Shared<Asset>> ReadData(std::string_view name, const DataKind& kind, std::vector<Json::NameUse>& names) {
    const auto text = Files::Read(Files::AssetFolder() / fmt::format("{}.json", name), kLargestFile);
    if (!text) return Failure{text.Error()};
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
    const auto made = entry.data ? ReadData(name, *entry.data, entry.names) : Result<Shared<Asset>>(entry.build());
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
        if (file.path().extension() == ".json") files.push_back(file.path());
    std::ranges::sort(files);

    for (const Files::Path& file : files) {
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
        return Fail("assets/{}.json: '{}': '{}' is no {}; {}", file, use.path, use.name, use.kind,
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

Status Override(std::string_view assignment) {
    const size_t dot = assignment.find('.'), equals = assignment.find('=');
    if (equals == assignment.npos || dot > equals) return Fail("'{}' is not of the form Asset.field=JSON", assignment);

    const std::string_view name = assignment.substr(0, dot);
    Entry* entry = Service<Store>().Find(name);
    if (!entry || !entry->data) return Fail("unknown data asset '{}'", name);
    if (Status loaded = EnsureLoaded(name, *entry); !loaded) return loaded;

    const AnyValue record = entry->data->asRecord(*entry->asset);
    FieldList fields;
    record.type->listFields(record.address, fields);
    const Shared<void> before = record.type->duplicate(record.address);
    Json::ReadOptions options = HandWritten();
    std::vector<Json::NameUse> names;
    options.names = &names;
    Status read = Json::ReadMember(assignment.substr(equals + 1), fields, assignment.substr(dot + 1, equals - dot - 1),
                                   options, record.type->rules ? record.type->rules() : std::span<const FieldRule>{});
    if (!read) return Fail("{}: {}", name, read.Error());
    if (Status named = CheckNames(name, names); !named) {
        record.type->copy(record.address, before.get());
        return named;
    }
    if (entry->data->check && !(read = entry->data->check(record))) {
        record.type->copy(record.address, before.get());
        return Fail("{}: {}", name, read.Error());
    }
    if (Status across = CheckAcrossFiles(); !across) {
        record.type->copy(record.address, before.get());
        return across;
    }
    return {};
}

}  // namespace Resources
