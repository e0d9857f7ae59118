#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Fields.h"
#include "engine/core/Result.h"
#include "engine/storage/Json.h"

/// Assets by name ("Sounds/Horn"). Content registers how each is made; it is made on first use and then shared.
namespace Resources {

void Add(std::string name, std::function<Shared<Asset>()> build);

/// Null for an unknown name, and for a data asset whose file does not read (which is logged).
Shared<Asset> Find(std::string_view name);
/// The names that start with `folder` and a slash, in the order they were added.
std::vector<std::string> NamesIn(std::string_view folder);

/// Null also for an asset of another class.
template <class T>
Shared<T> Load(std::string_view name) {
    return std::dynamic_pointer_cast<T>(Find(name));
}

template <class T>
std::vector<Shared<T>> LoadFolder(std::string_view folder) {
    std::vector<Shared<T>> assets;
    for (const std::string& name : NamesIn(folder))
        if (auto asset = Load<T>(name)) assets.push_back(std::move(asset));
    return assets;
}

void ReleaseUnused(bool (*isOfKind)(const Asset&));
/// Drops the assets of that class that nobody else holds; they are made again when needed. Data assets stay.
template <class T>
void ReleaseUnused() {
    ReleaseUnused([](const Asset& asset) { return dynamic_cast<const T*>(&asset) != nullptr; });
}

/// Bytes of a data asset's file that are read at once: the game's own hold 6.2 KB at most. A larger file is refused
/// unread, so that a mistake such as a pasted book costs no time and no memory.
constexpr size_t kLargestFile = 1 << 20;
/// Bytes of any one text in a data asset: the game's longest, a tutorial's, holds 157.
constexpr size_t kLongestText = 4096;

/// What its values must be beyond their types. It names the field at fault, as in "'levels': 1; the side runs from
/// floor to belt, two levels at least".
template <class T>
concept CheckedRecord = requires(const T& record) {
    { record.Check() } -> std::same_as<Status>;
};

/// How a data asset's text is read: as typed by hand, with each of the checks above but `Check()`.
Json::ReadOptions HandWritten();

struct DataKind {
    Shared<Asset> (*create)();
    AnyValue (*asRecord)(Asset&);
    /// Of the record that `asRecord` gives, once it is read; none for a kind that any values make.
    Status (*check)(AnyValue record) = nullptr;
};
void AddData(std::string name, DataKind kind);

/// A record of class T, read over its defaults, and checked by its `Check()` if it has one.
template <class T>
DataKind DataOf() {
    DataKind kind{[]() -> Shared<Asset> { return std::make_shared<T>(); },
                  [](Asset& asset) { return AnyValue::Of(static_cast<T&>(asset)); }};
    if constexpr (CheckedRecord<T>) kind.check = [](AnyValue record) { return record.As<T>()->Check(); };
    return kind;
}

/// Registers a record that is read from assets/<name>.json, over its defaults. The file is read as hand-written: an
/// unknown member, a key given twice, a missing REQUIRED member, a file beyond `kLargestFile`, a text beyond
/// `kLongestText` and a value that its `Check()` refuses are errors.
template <class T>
void AddData(std::string name) {
    AddData(std::move(name), DataOf<T>());
}

/// The kind of the data asset of that name, as it was registered; nothing for a name that is not one.
std::optional<DataKind> DataKindOf(std::string_view name);

/// Registers each file assets/<folder>/*.json as "<folder>/<file name>", in the order of the file names, as the kind of
/// data that `choose` picks for it from its name and text. A folder that is not there holds nothing. A file that cannot
/// be read, or for which `choose` fails, stops `LoadAllData` with the file's name, and so does one that is named as if
/// for the folder but would not be read, such as "Race.JSON" or ".json". A hidden file, such as ".#Race.json", is
/// passed over with a warning.
void AddDataFolder(std::string_view folder,
                   const std::function<Result<DataKind>(const std::string& name, std::string_view text)>& choose);

/// Reads every data asset now, so that a mistake in a file stops the start and not the play. Then each text that a rule
/// says names something (`FieldRule::names`) is looked up among the names of its kind, naming the file and the field of
/// one that is not there.
Status LoadAllData();

/// The names of a kind that a rule may ask a text to be (`FieldRule::names`), such as "car to race": what `names` gives
/// once every data asset is read.
void AddNames(std::string kind, std::function<std::vector<std::string>()> names);
/// Those of a kind; none for a kind that was never added.
std::vector<std::string> NamesOf(std::string_view kind);
/// A rule across fields of several files, such as the prices of the cars against a new player's money, of which the
/// data asset `file` is at fault: `LoadAllData` holds each once every file is read and every name is found, and
/// `Override` after each change, so that a change that breaks one changes nothing.
void AddCheck(std::string file, std::function<Status()> check);
/// The data assets of a folder, from the first written to the last: by the times of their files as they were read,
/// and of two as old by name; one that `Override` changed comes after them all, in the order of the changes. Of two
/// that may not hold one thing, such as a yard, the later is the one at fault: the copy whose value was left as it
/// was, or the value just set.
std::vector<std::string> InOrderWritten(std::string_view folder);
/// Tells the values of a data asset apart: 0 as read, and a number of their own for those that `Override` sets. What
/// is made once from a data asset keys itself by this, so that it is made anew from what was set; what is read or
/// checked while it is asked is checked again once that asset changes.
int Revision(std::string_view name);
/// Overrides one field of a data asset: "Asset.field=JSON". The value goes through every rule that the file did: the
/// field's, the names it gives, the asset's `Check()`, those of the data assets made from it and the rules across
/// files. One that any of them refuses changes nothing.
Status Override(std::string_view assignment);

}  // namespace Resources
