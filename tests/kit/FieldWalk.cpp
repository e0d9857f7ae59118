/*
 * Walks the records that data assets are read into and derives from their members both reference
 * tables and changed files to try on the reader. `RowsOf` gives the rows, `Tables` and
 * `WithTables` write them into a text, and `Unruled` compares members with rules. `CasesOf` makes
 * single changes to the shipped files, and `ShapesOf` reorders lists and combines changes. `Run`
 * takes each case through `Walker::Start`, which loads it in this process, and hands accepted ones
 * to `Walker::Play`, which runs the game on them. Starts share one copy of the assets and so
 * follow one another; plays have a folder and a process each and run side by side.
 */
#include "tests/kit/FieldWalk.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <numeric>
#include <random>
#include <set>
#include <thread>

#include "content/city/CityLayout.h"
#include "content/city/Polyline.h"
#include "content/vehicles/Vehicles.h"
#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "tests/kit/Drive.h"
#include "tests/kit/TestWorld.h"

namespace FieldWalk {
namespace {

using VK = ValueType::Kind;

bool IsPlayerCar(const std::string& name) { return std::ranges::find(kPlayerCars, name) != kPlayerCars.end(); }

std::string Inspected(AnyValue value) { return Json::WriteValue(value, Json::Style::Inspection); }

/// Makes a list hold one entry at least, and gives its first.
AnyValue FirstOf(AnyValue list) {
    // This changes the object that is looked at: an empty list gains an entry, and an empty
    // optional a value. A record to be walked must therefore be a scratch one, as `InvitedKinds`
    // creates.
    if (list.type->size(list.address) == 0) list.type->resize(list.address, 1);
    return list.type->at(list.address, 0);
}

// Goes down through lists and optionals to what they hold in the end. `depth` counts the lists
// alone, since an optional adds no step to a path: an optional list of numbers gives the number
// and a depth of 1. A list that is empty and cannot grow is itself the answer.
AnyValue Innermost(AnyValue value, int& depth) {
    while (value.type->kind == VK::List || value.type->kind == VK::Optional) {
        depth += value.type->kind == VK::List;
        if (value.type->kind == VK::List && value.type->size(value.address) == 0 &&
            !value.type->resize(value.address, 1))
            break;
        value = FirstOf(value);
    }
    return value;
}

// The order of the tests matters. "[x, y, z] (m)" has to be caught before the search for a unit,
// which would put an "s" after the bracket; "number (m)" gets that far and becomes "numbers (m)",
// and "list of numbers" becomes "lists of numbers".
std::string Plural(const std::string& one) {
    if (one.starts_with("[")) return one;
    if (one.starts_with("one of")) return "each " + one;
    if (one.starts_with("list")) return "lists" + one.substr(4);
    if (one == "true or false") return "values true or false";
    if (one.starts_with("name of")) return "names of" + one.substr(7);
    const size_t space = one.find(" (");
    if (space != one.npos) return one.substr(0, space) + "s" + one.substr(space);
    return one + "s";
}

std::string TypeText(AnyValue value, std::string_view unit) {
    const ValueType& type = *value.type;
    const std::string units = unit.empty() ? "" : fmt::format(" ({})", unit);
    switch (type.kind) {
        case VK::Bool: return "true or false";
        case VK::Integer: return "whole number" + units;
        case VK::Float:
        case VK::Double: return "number" + units;
        case VK::String: return "text";
        case VK::Enum: return fmt::format("one of {}", fmt::join(type.enumNames->All(), ", "));
        case VK::Floats: {
            std::vector<std::string> letters;
            for (char letter : type.name) letters.emplace_back(1, letter);
            return fmt::format("[{}]{}", fmt::join(letters, ", "), units);
        }
        case VK::Record: return "object";
        case VK::List: {
            // The question whether the size is fixed is put by trying to add an entry. A list that
            // can grow keeps the one added, so `TypeText` leaves it longer than it was.
            const size_t size = type.size(value.address);
            // A list of a fixed size refuses another.
            const bool fixed = !type.resize(value.address, size + 1);
            const std::string entries = Plural(TypeText(FirstOf(value), unit));
            return fixed ? fmt::format("{} {}", size, entries) : "list of " + entries;
        }
        case VK::Optional: return TypeText(FirstOf(value), unit) + ", or null";
        case VK::Map: {
            // A map has no entry to look at until one is inserted; the key "0" is there just for
            // that. A map that takes none is described as holding "values".
            std::optional<AnyValue> entry = type.insert(value.address, "0");
            return "object of " + (entry ? Plural(TypeText(*entry, unit)) : std::string("values")) + " by key";
        }
        case VK::Asset: return "name of an asset";
        case VK::Ref: return "path of an object";
        case VK::Event: return "event";
    }
    return "";
}

bool IsRequired(const ValueType& record, std::string_view name) {
    // The record lists its required members as one text with commas, and a name there may end in
    // an underscore that the member's name lacks: "speed, time_" requires "speed" and "time".
    for (std::string_view listed : Text::Split(record.required, ',')) {
        listed = Text::Trim(listed);
        if (listed.ends_with('_')) listed.remove_suffix(1);
        if (listed == name) return true;
    }
    return false;
}

void Walk(AnyValue record, const std::string& prefix, std::vector<Row>& rows);

/// Into the records that a member holds, through its lists, optionals and maps.
void Enter(AnyValue value, const std::string& path, std::vector<Row>& rows) {
    // Lists and maps add "[]" to the path and an optional adds nothing, so the car of an entry of
    // "racers" is at "racers[].car". Values that are no records end the descent, as their own row
    // has said all there is.
    switch (value.type->kind) {
        case VK::Record: return Walk(value, path + ".", rows);
        case VK::List:
            if (value.type->size(value.address) == 0 && !value.type->resize(value.address, 1)) return;
            return Enter(FirstOf(value), path + "[]", rows);
        case VK::Optional: return Enter(FirstOf(value), path, rows);
        case VK::Map:
            if (std::optional<AnyValue> entry = value.type->insert(value.address, "0"))
                Enter(*entry, path + "[]", rows);
            return;
        default: return;
    }
}

void Walk(AnyValue record, const std::string& prefix, std::vector<Row>& rows) {
    FieldList fields;
    record.type->listFields(record.address, fields);
    const std::span<const FieldRule> rules = record.type->rules ? record.type->rules() : std::span<const FieldRule>{};
    for (const Field& field : fields) {
        Row row{.path = prefix + std::string(field.name),
                .name = std::string(field.name),
                .type = field.value.type,
                .record = record.type};
        row.rule = FieldRules::Find(rules, field.name);
        row.required = (row.rule && row.rule->required) || IsRequired(*record.type, field.name);
        // Has to be read before `TypeText` and `Innermost` below, which add entries to lists and
        // maps and fill optionals; afterwards the default would show those too. A record gets none
        // here, since its members have rows with their own.
        if (!row.required && field.value.type->kind != VK::Record) row.defaults = Inspected(field.value);
        row.typeText = TypeText(field.value, row.rule ? row.rule->unit : "");
        // By now `TypeText` has given an empty list that can grow one entry, so this is an entry
        // of defaults even where the default list is empty. `MakeWay` and `CasesIn` build lists
        // from it.
        if (field.value.type->kind == VK::List && field.value.type->size(field.value.address) > 0)
            row.entry = Node::parse(Inspected(FirstOf(field.value)));
        const AnyValue inner = Innermost(field.value, row.depth);
        row.innermost = inner.type;
        // A vector's rule may be split by component, under names such as "position.y".
        // `components` runs parallel to `letters`, with null where a component has no rule of its
        // own.
        if (inner.type->kind == VK::Floats) {
            row.letters = inner.type->name;
            for (char letter : row.letters)
                row.components.push_back(FieldRules::Find(rules, fmt::format("{}.{}", field.name, letter)));
        }
        // Copied first, because the row is moved away on the next line. The row goes in before
        // those of what it holds, so a table shows a member above its parts.
        const std::string path = row.path;
        rows.push_back(std::move(row));
        Enter(field.value, path, rows);
    }
}

// A bare bar would open a new column and a line break would end the row.
std::string Cell(std::string text) {
    std::string cell;
    for (char letter : text) {
        if (letter == '|') cell += '\\';
        cell += letter == '\n' ? ' ' : letter;
    }
    return cell;
}

std::string Shortened(const std::string& text) {
    constexpr size_t kLongest = 40;
    if (text.size() <= kLongest) return text;
    // Cuts at the last comma within the first 41 characters, so that a list ends on a whole entry
    // where it can; a text without one is cut after 40.
    const size_t cut = text.rfind(',', kLongest);
    return text.substr(0, cut == text.npos ? kLongest : cut) + ", ...";
}

std::string Table(const std::vector<const Row*>& rows) {
    std::string table = "| member | what it is | type | what holds | default |\n| --- | --- | --- | --- | --- |\n";
    for (const Row* row : rows) {
        const std::string defaults = row->required           ? "required"
                                     : row->defaults.empty() ? ""
                                                             : fmt::format("`{}`", Shortened(row->defaults));
        table += fmt::format("| `{}` | {} | {} | {} | {} |\n", row->path,
                             Cell(row->rule ? std::string(row->rule->says) : ""), Cell(row->typeText),
                             Cell(Holds(*row)), Cell(defaults));
    }
    return table;
}

}  // namespace

std::vector<Row> RowsOf(AnyValue record) {
    std::vector<Row> rows;
    Walk(record, "", rows);
    return rows;
}

std::string Holds(const Row& row) {
    std::vector<std::string> parts;
    if (const FieldRule* rule = row.rule) {
        const VK kind = row.type->kind;
        const bool isText = row.innermost && row.innermost->kind == VK::String && kind == VK::String;
        // A least length of 1 with no upper limit reads better as "not empty" than as a length.
        // Any other limits are put in words by `FieldRules::Length`, in bytes for a text and in
        // entries for a list or map.
        if ((kind == VK::List || kind == VK::Map || isText) && rule->shortest == 1 && rule->longest == SIZE_MAX)
            parts.emplace_back("not empty");
        else if (kind == VK::List || kind == VK::Map || isText)
            if (std::string length = FieldRules::Length(*rule, isText ? "bytes" : "entries"); !length.empty())
                parts.push_back(length);
        if (std::string range = FieldRules::Range(*rule); !range.empty())
            parts.push_back(row.letters.empty() || rule->HasRange() == false ? range : "each " + range);
        if (!rule->names.empty()) parts.push_back(fmt::format("names a {}", rule->names));
    }
    // The ranges of single components follow that of the member as a whole, each with its letter
    // in front.
    for (size_t i = 0; i < row.components.size(); ++i)
        if (const FieldRule* own = row.components[i]; own && own->HasRange())
            parts.push_back(fmt::format("{}: {}", row.letters[i], FieldRules::Range(*own)));
    return fmt::format("{}", fmt::join(parts, "; "));
}

std::vector<Kind> InvitedKinds() {
    std::vector<Kind> kinds;
    const auto add = [&](std::string name, std::vector<std::string> files) {
        if (files.empty()) return;
        // The first file stands for the whole kind: its type gives the object that is walked, and
        // the rows found there serve for all the files.
        const std::optional<Resources::DataKind> data = Resources::DataKindOf(files.front());
        if (!data) throw std::runtime_error(files.front() + " is no data asset");
        const Shared<Asset> scratch = data->create();
        // A car to drive and a traffic car are built and driven apart.
        std::vector<std::string> walked{files.front()};
        const auto isPlayers = [](const std::string& file) { return IsPlayerCar(file.substr(file.find('/') + 1)); };
        if (name == "CarShapes" || name == "Cars") {
            // Takes at most one file of each sort, the first that is listed. `CasesOf` goes
            // through all the rows again for each walked file, so each file added here adds a full
            // set of cases.
            walked.clear();
            if (const auto car = std::ranges::find_if(files, isPlayers); car != files.end()) walked.push_back(*car);
            if (const auto other = std::ranges::find_if_not(files, isPlayers); other != files.end())
                walked.push_back(*other);
        }
        kinds.push_back({std::move(name), std::move(files), std::move(walked), RowsOf(data->asRecord(*scratch))});
    };
    add("CarShapes", Resources::NamesIn("CarShapes"));
    std::vector<std::string> setups = Resources::NamesIn("Cars");
    add("Cars", setups);
    add("Ostrel_PlayerVehicles", {"Ostrel_PlayerVehicles"});
    add("Motra_DemoVehicles", {"Motra_DemoVehicles"});
    // A mission's kind is the one that its text names.
    std::vector<std::pair<std::string, std::vector<std::string>>> missions;
    for (const std::string& file : Resources::NamesIn("Missions")) {
        if (!Resources::DataKindOf(file)) continue;  // built by code, not read from a file
        const auto text = Files::Read(Files::AssetFolder() / (file + ".json"), Resources::kLargestFile);
        const std::string kind = text ? Node::parse(*text, nullptr, false).value("kind", "") : "";
        auto found = std::ranges::find(missions, kind, &std::pair<std::string, std::vector<std::string>>::first);
        if (found == missions.end()) found = missions.insert(missions.end(), {kind, {}});
        found->second.push_back(file);
    }
    for (auto& [kind, files] : missions) add("Missions/" + kind, std::move(files));
    add("CityLayout", {"CityLayout"});
    return kinds;
}

std::vector<std::pair<std::string, std::string>> Tables(const std::vector<Kind>& kinds) {
    std::vector<std::pair<std::string, std::string>> tables;
    std::vector<const Kind*> missions;
    for (const Kind& kind : kinds)
        if (kind.name.starts_with("Missions/")) missions.push_back(&kind);
    // What every kind of mission has, by its path and type.
    const auto shared = [&](const Row& row) {
        // With one kind of mission nothing counts as shared, and its table stays whole. Rows are
        // compared as the table would print them, so a member whose default or range differs in
        // one kind remains in the table of each.
        return missions.size() > 1 && std::ranges::all_of(missions, [&](const Kind* other) {
                   return std::ranges::any_of(other->rows, [&](const Row& its) {
                       return its.path == row.path && Table({&its}) == Table({&row});
                   });
               });
    };
    for (const Kind& kind : kinds) {
        std::vector<const Row*> rows;
        const bool isMission = kind.name.starts_with("Missions/");
        for (const Row& row : kind.rows)
            if (!isMission || !shared(row)) rows.push_back(&row);
        // The common table is written once, just ahead of the first mission's own, with the rows
        // of that first mission; they print the same in the others.
        if (isMission && &kind == missions.front()) {
            std::vector<const Row*> common;
            for (const Row& row : kind.rows)
                if (shared(row)) common.push_back(&row);
            tables.emplace_back("Missions", Table(common));
        }
        tables.emplace_back(kind.name, Table(rows));
    }
    return tables;
}

std::string WithTables(std::string text, const std::vector<std::pair<std::string, std::string>>& tables,
                       std::vector<std::string>* absent) {
    constexpr std::string_view kEnd = "<!-- end of fields -->";
    for (const auto& [name, table] : tables) {
        const std::string start = fmt::format("<!-- fields: {} -->\n", name);
        const size_t from = text.find(start);
        const size_t to = from == text.npos ? text.npos : text.find(kEnd, from);
        if (to == text.npos) {
            if (absent) absent->push_back(name);
            continue;
        }
        // Replaces what lies between the two markers and keeps the markers, so the result can be
        // given new tables again. A name whose start or end marker is not found is reported in
        // `absent` and leaves the text as it was.
        text.replace(from + start.size(), to - from - start.size(), table);
    }
    return text;
}

std::vector<std::string> Unruled(const std::vector<Kind>& kinds) {
    std::vector<std::string> unruled;
    std::set<std::pair<std::string, std::string>> seen;
    for (const Kind& kind : kinds) {
        const std::string group = kind.name.starts_with("Missions/") ? "Missions" : kind.name;
        for (const Row& row : kind.rows) {
            // Missions share one group here, so a member that several kinds of mission have is
            // reported once, under the first of them.
            if (!seen.emplace(group, row.path).second) continue;
            if (!row.rule) unruled.push_back(fmt::format("{}: {}", kind.name, row.path));
            // Each component of a vector is held to a range: its own, or its member's.
            for (size_t i = 0; i < row.components.size(); ++i)
                if (row.rule && !row.rule->HasRange() && !(row.components[i] && row.components[i]->HasRange()))
                    unruled.push_back(fmt::format("{}: {}.{}", kind.name, row.path, row.letters[i]));
        }
    }
    // A rule that names no member would be held to nothing: a misspelt field, or one that was renamed.
    std::set<std::string> stale;
    for (const Kind& kind : kinds) {
        std::set<const ValueType*> records;
        for (const Row& row : kind.rows) records.insert(row.record);
        for (const ValueType* record : records) {
            if (!record->rules) continue;
            for (const FieldRule& rule : record->rules()) {
                // The rule "position.y" splits into the member "position" and the component "y";
                // "speed" gives no component. The `min` below keeps `substr` within the text in
                // that second case, where there is no dot to skip.
                const std::string field(rule.field), member = field.substr(0, field.find('.'));
                const bool named = std::ranges::any_of(kind.rows, [&](const Row& row) {
                    if (row.record != record || row.name != member) return false;
                    const std::string component = field.substr(std::min(field.size(), member.size() + 1));
                    return component.empty() ||
                           (component.size() == 1 && row.letters.find(component[0]) != std::string::npos);
                });
                // The set spans all the kinds, so a rule's field that names nothing is reported
                // once, however many kinds hold its record.
                if (!named && stale.insert(field).second)
                    unruled.push_back(fmt::format("{}: the rule of '{}' names no member", kind.name, field));
            }
        }
    }
    return unruled;
}

namespace {

/// The members of a path, each with the lists that it opens: "mission.racers[].car" is mission, racers (1), car.
std::vector<std::pair<std::string, int>> Steps(const std::string& path) {
    std::vector<std::pair<std::string, int>> steps;
    for (std::string_view step : Text::Split(path, '.')) {
        int lists = 0;
        for (; step.ends_with("[]"); step.remove_suffix(2)) ++lists;
        steps.emplace_back(std::string(step), lists);
    }
    return steps;
}

/// Whether the text holds every object and list entry above the member.
bool Reaches(const Node& text, const std::vector<std::pair<std::string, int>>& steps) {
    const Node* node = &text;
    // Stops short of the last step: a file that leaves out the member itself still reaches it, as
    // long as the object around it is there. In a list just the first entry is followed, as the
    // pointers of `CasesIn` do.
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        if (!node->is_object() || !node->contains(steps[i].first)) return false;
        node = &(*node)[steps[i].first];
        for (int list = 0; list < steps[i].second; ++list) {
            if (!node->is_array() || node->empty()) return false;
            node = &(*node)[0];
        }
    }
    return node->is_object();
}

/// Gives the text what it lacks above the member: an object, or a list of one entry of defaults.
void MakeWay(Node& text, const std::vector<std::pair<std::string, int>>& steps, const std::vector<Row>& rows) {
    Node* node = &text;
    std::string path;
    for (size_t i = 0; i + 1 < steps.size(); ++i) {
        // `path` is built up in the form of `Row::path`, with "[]" added once a list is entered,
        // so that the row of each list on the way can be found and its default entry used.
        path += (path.empty() ? "" : ".") + steps[i].first;
        Node& member = (*node)[steps[i].first];
        node = &member;
        for (int list = 0; list < steps[i].second; ++list) {
            const auto row = std::ranges::find(rows, path, &Row::path);
            // A list that has entries is kept as it is. One that is missing, empty or of another
            // type becomes a list of one entry: the default one if the row has it, else an empty
            // object.
            if (!node->is_array() || node->empty())
                *node = Node::array({row != rows.end() && !row->entry.is_null() ? row->entry : Node::object()});
            node = &(*node)[0];
            path += "[]";
        }
        if (!node->is_object()) *node = Node::object();
    }
}

using Values = std::vector<std::pair<std::string, Node>>;

/// Marks a value at a bound of its rule, which the reader must take, one that it must refuse, and another value at an
/// edge of what a member may be.
constexpr std::string_view kAtBound = " \x01", kRefused = " \x02", kEdge = " \x03";

void Numbers(const FieldRule* rule, bool whole, Values& values) {
    // The plain numbers carry no mark: the rule may take them or not, and `Run` accepts either
    // answer, provided that a refusal names the field.
    values.insert(values.end(), {{"as the text \"120\"", "120"}, {"0", 0}, {"-1", -1}, {"1e9", 1e9}, {"-1e9", -1e9}});
    if (!rule) return;
    // Small enough to stay close to the bound and large enough to survive printing and the step to
    // a float: a bound of 250 is passed by 0.25, and one of 0 by 0.001. Whole numbers move by 1.
    const auto step = [&](double bound) { return whole ? 1.0 : std::max(1e-3, std::abs(bound) * 1e-3); };
    const auto add = [&](const char* what, double value) {
        if (std::abs(value) >= 1e15) return;
        values.emplace_back(fmt::format("{} ({})", what, value), value);
        values.back().first += std::string_view(what).starts_with("at its") ? kAtBound : kRefused;
    };
    if (rule->least > -FieldRule::kUnbounded) {
        // When the least is excluded, both values move up by one step: above 0, the number 0.001
        // has to be taken and 0 itself refused. When it is included, 0 is taken and -0.001
        // refused.
        add("at its least", rule->aboveLeast ? rule->least + step(rule->least) : rule->least);
        add("just below its least", rule->aboveLeast ? rule->least : rule->least - step(rule->least));
    }
    if (rule->most < FieldRule::kUnbounded) {
        add("at its most", rule->most);
        add("just above its most", rule->most + step(rule->most));
    }
}

struct Context {
    std::set<std::string> nameKinds;  ///< that any rule names
};

void Texts(const FieldRule* rule, const Context& context, Values& values) {
    values.insert(values.end(),
                  {{"as the number 5", 5},
                   {"empty", ""},
                   {"of 4096 bytes", std::string(Resources::kLongestText, 'a')},
                   {fmt::format("of 4097 bytes{}", kRefused), std::string(Resources::kLongestText + 1, 'a')}});
    if (!rule) return;
    // Applies where the rule is stricter than the general limit on texts, which the values above
    // have tried already. The longest length allowed is an edge; one byte more has to be refused.
    if (rule->longest < Resources::kLongestText)
        values.insert(
            values.end(),
            {{fmt::format("of {} bytes{}", rule->longest, kEdge), std::string(rule->longest, 'a')},
             {fmt::format("of {} bytes{}", rule->longest + 1, kRefused), std::string(rule->longest + 1, 'a')}});
    if (rule->shortest > 1)
        values.emplace_back(fmt::format("of {} bytes{}", rule->shortest - 1, kRefused),
                            std::string(rule->shortest - 1, 'a'));
    if (rule->names.empty()) return;
    std::vector<std::string> own = Resources::NamesOf(rule->names);
    for (const std::string& name : own) values.emplace_back(fmt::format("'{}'{}", name, kEdge), name);
    // One name from each other kind that rules refer to, the first that is not also a name of the
    // right kind. It bears no mark, as does 'Nothing': whether such a name is taken is left to the
    // reader.
    for (const std::string& kind : context.nameKinds)
        for (const std::string& name : Resources::NamesOf(kind))
            if (std::ranges::find(own, name) == own.end()) {
                values.emplace_back(fmt::format("'{}', a {}", name, kind), name);
                break;
            }
    values.emplace_back("'Nothing'", "Nothing");
}

void Assets(const Node& shipped, Values& values) {
    values.insert(values.end(), {{"as the number 5", 5}, {"empty", ""}, {"'Nothing/None'", "Nothing/None"}});
    const std::string current = shipped.is_string() ? shipped.get<std::string>() : "";
    const std::string folder = current.substr(0, current.find('/'));
    for (const char* other : {"Player Vehicles", "Demo Vehicles", "AI Vehicles", "CarShapes", "Cars", "Missions"}) {
        const std::vector<std::string> names = Resources::NamesIn(other);
        // All the assets of the folder that the member points into now are tried, but just the
        // first of each other folder, which is enough to see what an asset of the wrong sort does.
        // The one in use is no change and is skipped.
        for (size_t i = 0; i < names.size() && (i == 0 || other == folder); ++i)
            if (names[i] != current) values.emplace_back(fmt::format("'{}'", names[i]), names[i]);
    }
}

/// The values of what lies at `pointer`, one entry deep for each list of the row.
void Leaves(const Row& row, const Node& at, const Context& context, Values& values) {
    switch (row.innermost->kind) {
        case VK::Integer: return Numbers(row.rule, true, values);
        case VK::Float:
        case VK::Double: return Numbers(row.rule, false, values);
        case VK::String: return Texts(row.rule, context, values);
        case VK::Bool:
            // A member that the file lacks, or that holds no boolean, is set to true.
            values.emplace_back(fmt::format("flipped{}", kEdge), at.is_boolean() ? !at.get<bool>() : true);
            values.emplace_back("as the text \"true\"", "true");
            return;
        case VK::Enum:
            for (const std::string& name : row.innermost->enumNames->All())
                if (at != name) values.emplace_back(fmt::format("'{}'{}", name, kEdge), name);
            values.insert(values.end(), {{"'Nothing'", "Nothing"}, {"as the number 99", 99}});
            return;
        case VK::Asset: return Assets(at, values);
        case VK::Record: values.insert(values.end(), {{"as the number 7", 7}, {"empty", Node::object()}}); return;
        default: return;
    }
}

/// A field as its row names it, without the places in its lists: "mission.racers.car" for "mission.racers.1.car".
std::string Member(std::string_view field) {
    // Drops the steps made of digits alone. The test for an empty step is needed because `all_of`
    // holds for an empty range, which would drop that step as well.
    std::vector<std::string_view> kept;
    for (std::string_view step : Text::Split(field, '.'))
        if (step.empty() || !std::ranges::all_of(step, [](char letter) { return letter >= '0' && letter <= '9'; }))
            kept.push_back(step);
    return fmt::format("{}", fmt::join(kept, "."));
}

// Gives null both for a null and for nothing at all; a caller that has to tell them apart also
// asks `contains`, as `CasesIn` does for "left out".
Node At(const Node& text, const std::string& pointer) {
    const Node::json_pointer at(pointer);
    return text.contains(at) ? text[at] : Node();
}

}  // namespace

Node Case::Text() const {
    Node text = *base;
    const auto apply = [&](const std::string& pointer, const Node& value) {
        const Node::json_pointer at(pointer);
        // A discarded value means that the member is left out. Null cannot mean that, since null
        // is itself a value to try. Leaving out what is not there does nothing.
        if (!value.is_discarded())
            text[at] = value;
        else if (text.contains(at))
            text[at.parent_pointer()].erase(at.back());
    };
    apply(pointer, value);
    for (const Edit& edit : also) apply(edit.pointer, edit.value);
    return text;
}

namespace {
std::vector<Case> CasesIn(const Kind& kind, const std::vector<std::string>& files, const Context& context);
}  // namespace

std::vector<Case> CasesOf(const Kind& kind, const std::vector<Kind>& all) {
    Context context;
    for (const Kind& each : all)
        for (const Row& row : each.rows)
            if (row.rule && !row.rule->names.empty()) context.nameKinds.emplace(row.rule->names);
    std::vector<Case> cases;
    // The walked file goes first and the rest of the kind after it. `CasesIn` takes the first file
    // that holds the surroundings of a member, so the others serve just for members that the
    // walked one cannot show.
    for (const std::string& walked : kind.walked) {
        std::vector<std::string> files{walked};
        for (const std::string& file : kind.files)
            if (file != walked) files.push_back(file);
        std::vector<Case> more = CasesIn(kind, files, context);
        cases.insert(cases.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    }
    return cases;
}

namespace {

bool Overlap(std::string_view one, std::string_view other) {
    // The slash keeps apart names that merely begin alike: "/mission/car" and "/mission/cars" do
    // not overlap, while "/mission/car" and "/mission/car/0" do.
    const auto within = [](std::string_view inner, std::string_view outer) {
        return inner.starts_with(outer) && (inner.size() == outer.size() || inner[outer.size()] == '/');
    };
    return within(one, other) || within(other, one);
}

/// Whether the case may take the other's changes as well: of one file as it was shipped, on members apart.
bool Joins(const Case& one, const Case& other) {
    // Bases are compared by address. Cases made from one file as it stands share one text, whereas
    // a text that `MakeWay` has filled in belongs to a single row, so its cases join none of
    // another row.
    if (one.file != other.file || one.base != other.base) return false;
    std::vector<std::string_view> pointers{one.pointer}, others{other.pointer};
    for (const Edit& edit : one.also) pointers.push_back(edit.pointer);
    for (const Edit& edit : other.also) others.push_back(edit.pointer);
    return std::ranges::none_of(pointers, [&](std::string_view pointer) {
        return std::ranges::any_of(others, [&](std::string_view theirs) { return Overlap(pointer, theirs); });
    });
}

/// The case with the other's changes as well.
Case Joined(Case c, const Case& other) {
    c.also.push_back({other.pointer, other.value});
    c.also.insert(c.also.end(), other.also.begin(), other.also.end());
    c.alsoFields.push_back(other.field);
    c.alsoFields.insert(c.alsoFields.end(), other.alsoFields.begin(), other.alsoFields.end());
    c.change += fmt::format(", with '{}' {}", other.field, other.change);
    // What held for the single change no longer holds for the sum: a rule across members may
    // refuse two values that it takes one by one. A joined case therefore promises neither
    // acceptance nor refusal.
    c.bound.clear();
    c.edge = c.mustRefuse = false;
    return c;
}

}  // namespace

std::vector<Case> ShapesOf(const Kind& kind, const std::vector<Case>& cases, uint64_t seed) {
    // One seed gives the same shapes again with the same standard library; another library may
    // shuffle and draw differently from the same generator.
    std::mt19937_64 random(seed);
    std::vector<Case> shapes;
    const auto rowOf = [&](const std::string& field) -> const Row* {
        const std::string member = Member(field);
        for (const Row& row : kind.rows) {
            std::string path = row.path;
            // A row's path marks lists with "[]", while `Member` has dropped the places from the
            // field, so the brackets go before the two are compared.
            for (size_t at; (at = path.find("[]")) != path.npos;) path.erase(at, 2);
            if (path == member) return &row;
        }
        return nullptr;
    };
    const auto shape = [&](const Case& of, std::string change, Node value) {
        Case c{.file = of.file, .field = of.field, .change = std::move(change), .base = of.base, .pointer = of.pointer};
        c.value = std::move(value);
        shapes.push_back(std::move(c));
    };
    // Each list, as the case that empties it finds it.
    for (const Case& c : cases) {
        // Each list has one case called "empty", which serves here as a way to meet the list once,
        // with its file and pointer.
        const Row* row = rowOf(c.field);
        if (c.change != "empty" || !row || row->type->kind != VK::List) continue;
        const Node list = At(*c.base, c.pointer);
        // The entry of a list of records also has a case called "empty", and its field leads to
        // the same row. What lies at that pointer is an object, so it is passed over here.
        if (!list.is_array() || list.empty()) continue;
        std::vector<size_t> order(list.size());
        std::iota(order.begin(), order.end(), 0);
        // A shuffle may leave the order as it was, most of all for two entries, hence a few tries.
        // A list of one stays sorted and gives no reordered shape, nor does one whose entries are
        // equal.
        for (int tries = 0; tries < 4 && std::ranges::is_sorted(order); ++tries) std::ranges::shuffle(order, random);
        Node reordered = Node::array();
        for (size_t i : order) reordered.push_back(list[i]);
        if (reordered != list) shape(c, fmt::format("reordered as {}", fmt::join(order, ", ")), reordered);
        // A list at its greatest length has no room for the copies. Otherwise [A, B, C] becomes
        // [C, A, B, C] and [A, B, C, A], which puts a repeat at the far end from its original.
        if (row->rule && list.size() >= row->rule->longest) continue;
        Node first = list, last = list;
        first.insert(first.begin(), list.back());
        last.push_back(list.front());
        shape(c, "with a copy of its last entry added first", first);
        shape(c, "with a copy of its first entry added last", last);
    }
    // Two or three members at an edge of what they may be at once.
    std::vector<const Case*> bounds;
    for (const Case& c : cases)
        if (c.edge) bounds.push_back(&c);
    for (const Case* c : bounds) {
        std::vector<const Case*> partners;
        // Another value of the same member is no partner, not even in another entry of the same
        // list.
        for (const Case* other : bounds)
            if (Member(other->field) != Member(c->field) && Joins(*c, *other)) partners.push_back(other);
        std::ranges::shuffle(partners, random);
        Case joined = *c;
        const size_t more = std::uniform_int_distribution<size_t>(1, 2)(random);
        // `Joins` is asked again of the joined case, because two partners that each go with the
        // first may overlap one another.
        for (const Case* other : partners)
            if (joined.also.size() < more && Joins(joined, *other)) joined = Joined(std::move(joined), *other);
        if (!joined.also.empty()) shapes.push_back(std::move(joined));
    }
    return shapes;
}

namespace {

/// Those of a walk through the first of `files`, or the first of the others that holds what the member lies in.
std::vector<Case> CasesIn(const Kind& kind, const std::vector<std::string>& files, const Context& context) {
    std::vector<std::pair<std::string, Node>> texts;
    for (const std::string& file : files) {
        const auto text = Files::Read(Files::AssetFolder() / (file + ".json"), Resources::kLargestFile);
        // Parsed without exceptions, so a broken file does not stop the walk: it holds no object
        // and reaches no member. An unreadable file is left out.
        if (text) texts.emplace_back(file, Node::parse(*text, nullptr, false));
    }
    if (texts.empty()) return {};

    std::vector<Case> cases;
    std::vector<std::shared_ptr<const Node>> bases(texts.size());
    for (const Row& row : kind.rows) {
        const auto steps = Steps(row.path);
        // The walked file, unless it lacks what holds the member and another has it.
        auto chosen = std::ranges::find_if(texts, [&](const auto& text) { return Reaches(text.second, steps); });
        const std::string file = chosen == texts.end() ? texts.front().first : chosen->first;
        // The cases of one file as it stands share it, so that a shape may change several of its members at once.
        std::shared_ptr<const Node> shared;
        // A text that holds the surroundings of the member is copied once and kept for all the
        // rows that choose it. Without one, the walked file's text is filled in for this row
        // alone.
        if (chosen != texts.end()) {
            auto& kept = bases[size_t(chosen - texts.begin())];
            if (!kept) kept = std::make_shared<const Node>(chosen->second);
            shared = kept;
        } else {
            Node base = texts.front().second;
            MakeWay(base, steps, kind.rows);
            shared = std::make_shared<const Node>(std::move(base));
        }
        // The pointer says where to edit and the field is what the reader is expected to name:
        // "mission.racers[].car" gives "/mission/racers/0/car" and "mission.racers.0.car". The
        // case lies in the first entry of each list.
        std::string pointer, field;
        for (const auto& [member, lists] : steps) {
            pointer += "/" + member;
            field += (field.empty() ? "" : ".") + member;
            for (int list = 0; list < lists; ++list) pointer += "/0", field += ".0";
        }
        const auto add = [&](std::string at, std::string named, std::string change, Node value,
                             const FieldRule* by = nullptr) {
            Case c{.file = file, .field = std::move(named), .base = shared, .pointer = std::move(at)};
            // Has to be read before the marks are cut off below; they steer the case and are not
            // meant for the text of a failure. The two lengths of a list have no mark and are
            // known by how they begin.
            c.edge = change.ends_with(kAtBound) || change.ends_with(kEdge) ||
                     change.starts_with("at its least length") || change.starts_with("at its most length");
            if (change.ends_with(kEdge)) change.resize(change.size() - kEdge.size());
            if (change.ends_with(kAtBound)) {
                change.resize(change.size() - kAtBound.size());
                if (by) c.bound = FieldRules::Range(*by);
            }
            // Of the wrong type, past a bound, or a required member left out.
            c.mustRefuse = change.ends_with(kRefused) || change.starts_with("as the ") || change.starts_with("just ") ||
                           (change == "left out" && row.required);
            if (change.ends_with(kRefused)) change.resize(change.size() - kRefused.size());
            c.change = std::move(change);
            c.value = std::move(value);
            cases.push_back(std::move(c));
        };
        const Node current = At(*shared, pointer);
        if (!current.is_null() || shared->contains(Node::json_pointer(pointer)))
            add(pointer, field, "left out", Node(Node::value_t::discarded));

        Values values;
        switch (row.type->kind) {
            case VK::List: {
                values.insert(values.end(), {{"as the number 7", 7}, {"empty", Node::array()}});
                const Node entry = current.is_array() && !current.empty() ? current[0] : row.entry;
                if (entry.is_null() || !row.rule) break;
                // The size of one entry as text, with its comma. `of` uses it to keep a generated
                // list under 900 kB, and drops a length that would go beyond.
                const size_t bytes = entry.dump().size() + 1;
                const auto of = [&](size_t count, const char* what) {
                    if (count * bytes < 900'000)
                        values.emplace_back(fmt::format("{} ({} entries)", what, count),
                                            Node(std::vector(count, entry)));
                };
                if (row.rule->shortest > 1)
                    of(row.rule->shortest, "at its least length"), of(row.rule->shortest - 1, "just shorter");
                if (row.rule->longest < SIZE_MAX)
                    of(row.rule->longest, "at its most length"), of(row.rule->longest + 1, "just longer");
                // Index 1 is the empty list put in at the top of this branch, so nothing may be
                // inserted ahead of it. For other lists a long one is tried: entries of 50 bytes
                // give 900,000 / 50 - 1 = 17,999 of them.
                if (row.rule->shortest == 1)
                    values[1].first += kRefused;  // empty
                else
                    of(std::min<size_t>(100'000, 900'000 / bytes - 1), "a long list");
                break;
            }
            case VK::Optional: values.emplace_back("null", nullptr); break;
            case VK::Map: values.insert(values.end(), {{"as the number 7", 7}, {"empty", Node::object()}}); break;
            case VK::Floats:
                values.insert(values.end(), {{"as the text \"120\"", "120"}, {"empty", Node::array()}});
                break;
            default: break;
        }
        for (auto& [change, value] : values) add(pointer, field, change, std::move(value));

        // What lies in an entry of each of its lists: the number, the text or the vector itself.
        std::string leaf = pointer, leafField = field;
        for (int list = 0; list < row.depth; ++list) leaf += "/0", leafField += ".0";
        // A list that is empty or absent in this file has no first entry to change, and writing
        // one would be another kind of change.
        if (row.depth > 0 && !shared->contains(Node::json_pointer(leaf))) continue;
        const Node atLeaf = At(*shared, leaf);
        if (row.innermost->kind == VK::Floats) {
            if (row.depth > 0) add(leaf, leafField, "as the text \"120\"", "120");
            for (size_t i = 0; i < row.letters.size(); ++i) {
                Values numbers;
                // The component's own rule takes the place of the member's. It is passed on as
                // `by` as well, so that `bound` holds the range that the value was taken from.
                const FieldRule* by = row.components[i] ? row.components[i] : row.rule;
                Numbers(by, false, numbers);
                for (auto& [change, value] : numbers)
                    add(fmt::format("{}/{}", leaf, i), leafField, fmt::format("{} {}", row.letters[i], change),
                        std::move(value), by);
            }
        } else if (row.type->kind != VK::Record || row.depth > 0) {
            Values leaves;
            if (row.innermost->kind != VK::Record || row.depth > 0) Leaves(row, atLeaf, context, leaves);
            for (auto& [change, value] : leaves) add(leaf, leafField, change, std::move(value), row.rule);
        }
        if (row.type->kind == VK::Record)
            add(pointer, field, "as the number 7", 7), add(pointer, field, "empty", Node::object());
    }
    return cases;
}

/// A rule across members, whose refusal may name one for a change to another: of a file whose name starts with
/// `changedIn`, a member that starts with one of `changed` (any, if none), and of one starting with `namedIn`, one of
/// `named`. Each is a rule of the reader's, declared once here for the walk to tell its refusals from a wrong one.
struct Across {
    std::string_view changedIn;
    std::vector<std::string_view> changed;
    std::string_view namedIn;
    std::vector<std::string_view> named;
};

const std::vector<Across>& Acrosses() {
    static const std::vector<std::string_view> revs{"engine.idleRpm", "engine.peakRpm", "engine.maxRpm",
                                                    "transmission.shiftDownRpm", "transmission.shiftUpRpm"};
    static const std::vector<std::string_view> course{"mission.time", "mission.route",  "mission.startAt",
                                                      "runOut",       "secondsPerCone", "gates",
                                                      "cones",        "racers",         "suspect"};
    static const std::vector<Across> rules{
        // A car's panels are cut from its whole body, which every profile shapes.
        {"CarShapes/",
         {},
         "CarShapes/",
         {"frontBumper", "rearBumper", "bootHalfWidth", "bootEdge", "deck", "bonnet", "door"}},
        // The revs are held in order.
        {"Cars/", revs, "Cars/", revs},
        // The kind says what a mission holds.
        {"Missions/", {"kind"}, "Missions/", {}},
        // A mission's course is held together as a whole: its route, where the players start along it, what stands
        // along it and when, its rivals, and the time to drive it with what the pieces give.
        {"Missions/", course, "Missions/", course},
        // A mission's course keeps to the city: its places on junctions, paths and ground that a car can reach, and its
        // lanes within the kerbs.
        {"CityLayout", {}, "Missions/", course},
        // A mission's rivals are held to what the cars can do: a racer pulls less than the first car does flat out,
        // so that a player in it can win, and a suspect can be caught.
        {"Cars/", {}, "Missions/", {"racers", "suspect"}},
        // Every place of the city lies inside its boundary, and a yard beside a street.
        {"CityLayout", {"boundary"}, "CityLayout", {}},
        {"CityLayout", {"streets"}, "CityLayout", {"sites"}},
    };
    return rules;
}

bool StartsOne(const std::string& member, const std::vector<std::string_view>& starts) {
    // An empty list stands for any member. The dot keeps to whole names: "door" takes in "door"
    // and "door.edge", but not "doors".
    return starts.empty() || std::ranges::any_of(starts, [&](std::string_view start) {
               return member.starts_with(start) && (member.size() == start.size() || member[start.size()] == '.');
           });
}

/// Whether a refusal of `named` in file `namedIn` may be one for a change of `field` in file `file`.
bool HeldTogether(const std::string& file, const std::string& field, const std::string& namedIn,
                  const std::string& named) {
    return std::ranges::any_of(Acrosses(), [&](const Across& rule) {
        return file.starts_with(rule.changedIn) && namedIn.starts_with(rule.namedIn) &&
               StartsOne(Member(field), rule.changed) && StartsOne(Member(named), rule.named);
    });
}

/// The quoted names in an error, as 'mission.racers.0.car'.
std::vector<std::string> Quoted(const std::string& error) {
    // Takes quotes in pairs from the left, and ignores a last one that has no partner. "'a.b':
    // needs 'c'" gives "a.b" and "c".
    std::vector<std::string> names;
    for (size_t from = error.find('\''); from != error.npos; from = error.find('\'', from)) {
        const size_t to = error.find('\'', from + 1);
        if (to == error.npos) break;
        names.push_back(error.substr(from + 1, to - from - 1));
        from = to + 1;
    }
    return names;
}

}  // namespace

struct Walker::Copy {
    TemporaryFolder assets;
};

// The shipped folder is noted here, and `Play` copies from it. `Start` edits its own copy, so
// neither writes to the shipped files.
Walker::Walker(void (*registerContent)(const LaunchOptions&))
    : copy_(std::make_unique<Copy>()), registerContent_(registerContent), shipped_(Files::AssetFolder()) {
    std::filesystem::copy(Files::AssetFolder(), copy_->assets.Path(), std::filesystem::copy_options::recursive);
}

// Defined here, where `Copy` is complete, because the `unique_ptr` to it needs the whole type to
// delete it.
Walker::~Walker() = default;

// Writes the changed file over the one in the copy, loads everything from there, and puts the old
// text back before it judges the error. The next case thus finds the copy as it was shipped. Two
// starts of one walker at a time would see each other's changes.
Outcome Walker::Start(const Case& c) {
    const Files::Path path = copy_->assets.Path() / (c.file + ".json");
    const Result<std::string> kept = Files::Read(path);
    if (!kept || !Files::Write(path, c.Text().dump())) return {.says = "cannot write " + path.string()};
    std::string error;
    {
        TestWorld world;
        // The folder has to be switched before the content is registered and loaded, and is reset
        // while the test world still stands.
        Files::SetAssetFolder(copy_->assets.Path());
        registerContent_({});
        error = Resources::LoadAllData().Error();
        Files::SetAssetFolder({});
    }
    (void)Files::Write(path, *kept);
    if (error.empty()) return {.is = Outcome::Is::Accepted};
    // "assets/<file>.json: '<field>': ...", or "... unknown field '<field>'".
    const size_t file = error.find("assets/"), json = error.find(".json: ", file);
    // A refusal counts if it says which file and which field it is about; one that does not is
    // reported with its own words, even if the value was rightly refused.
    if (file == error.npos || json == error.npos || error.find('\'', json) == error.npos)
        return {.says = "refused naming no file and field: " + error};
    const std::vector<std::string> names = Quoted(error.substr(json));
    std::vector<std::string> fields{c.field};
    fields.insert(fields.end(), c.alsoFields.begin(), c.alsoFields.end());
    // Its own field, what holds it, what it holds, another entry of its list (the next point of a profile), or a
    // member that a rule across members joins to it.
    const std::string namedIn = error.substr(file + 7, json - file - 7);
    const bool its = std::ranges::any_of(names, [&](const std::string& name) {
        return !name.empty() && std::ranges::any_of(fields, [&](const std::string& field) {
            return field.starts_with(name) || name.starts_with(field) || Member(field) == Member(name) ||
                   HeldTogether(c.file, field, namedIn, name);
        });
    });
    // The reader's own words for a value outside the range that it was just inside.
    if (!c.bound.empty() && Text::Contains(error, fmt::format("'{}': ", c.field)) &&
        Text::Contains(error, "; it is " + c.bound))
        return {.says = "refused at a bound of its own rule: " + error};
    return {.is = Outcome::Is::Refused, .says = error, .namesItsField = its};
}

namespace {

/// Kills the game if it has not ended its work by then.
class Watchdog {
public:
    // The thread starts while the object is still being built. It uses the mutex, the condition,
    // `done_` and `fired`, so `thread_` has to stay the last member.
    Watchdog(Drive& drive, double seconds)
        : thread_([this, &drive, seconds] {
              std::unique_lock lock(mutex_);
              if (!ended_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return done_; })) {
                  fired = true;
                  // The thread that plays is most likely blocked on a reply. Once the game is dead
                  // it reads the end of the replies, and `TryLine` throws `Ended`.
                  drive.SendSignal(SIGKILL);
              }
          }) {}
    ~Watchdog() { Stop(); }
    // May be called more than once, as by `Play` and then the destructor. After it returns the
    // thread has been joined, so `fired` can be read without the lock.
    void Stop() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    bool fired = false;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};

/// As a player does: waits for free roam, drives into the mission's marker and presses the key.
void StartAtBoard(Drive& game, const std::string& name) {
    const std::string marker = "Ostrel_MarkerManager/" + name, mission = "Ostrel_MissionObjectiveManager/" + name;
    const auto await = [&](const char* what, const std::function<bool()>& holds) {
        // Gives the condition 80 steps of 0.25 s, which is 20 s of game time, and asks it once
        // more after the last.
        for (int steps = 0; !holds(); ++steps) {
            if (steps == 80)
                throw std::runtime_error(fmt::format("the mission cannot be started at its board: no {}", what));
            game.Step(0.25);
        }
    };
    const auto state = [&] { return game.Field("Ostrel_GameplayManager", "", "gameState"); };
    await("free roam", [&] { return state() == "Started"; });
    const Drive::Node found =
        game.Do({{"do", "get"}, {"type", "Ostrel_Marker_MultiplayerMission"}, {"under", marker}, {"inactive", true}})
            .at("objects");
    if (found.empty()) throw std::runtime_error("the mission cannot be started at its board: it has no marker");
    const float yaw = Drive::ToVec3(found[0].at("euler")).y;
    game.Place("@player", Drive::ToVec3(found[0].at("position")) + Vec3(0, 0.05f, 0), yaw);
    await("entry into its marker",
          [&] { return game.Field("Ostrel_Marker_MultiplayerMission", marker, "playerInZone") == true; });
    game.Press("Y");
    // The state alone would not do, since it is "Started" in free roam as well; the current
    // mission has to be this one too.
    await("start", [&] {
        return game.Field("Ostrel_GameplayManager", "", "currentMission") == mission && state() == "Started";
    });
}

}  // namespace

// Touches nothing that another play uses: it has its own copy of the assets, its own process and
// its own watchdog. That is what lets `Run` call it from several threads.
Outcome Walker::Play(const Case& c, double seconds) const {
    TemporaryFolder assets;
    std::filesystem::copy(shipped_, assets.Path(), std::filesystem::copy_options::recursive);
    const Node text = c.Text();
    // Not by Files, whose writes are the starts' on the walk's own thread.
    std::ofstream(assets.Path() / (c.file + ".json"), std::ios::trunc) << text.dump();

    std::vector<std::string> flags{"--assets", assets.Path().string()};
    // "Cars/" and a name splits at the slash. A file without one gives its whole name for both,
    // since `npos + 1` is 0.
    const std::string folder = c.file.substr(0, c.file.find('/')), own = c.file.substr(c.file.find('/') + 1);
    const bool isMission = folder == "Missions";
    // Picks a scene that uses the changed file: a player's car is driven on the proving ground,
    // and the shape of another car is shown in the gallery. The setup of another car falls through
    // to the city at the end, as does the layout of the city.
    if ((folder == "CarShapes" || folder == "Cars") && IsPlayerCar(own))
        flags.insert(flags.end(), {"--scene", "ProvingGround", "--set",
                                   fmt::format(R"(ProvingGround.car="Player Vehicles/{}")", own)});
    else if (folder == "CarShapes")
        flags.insert(flags.end(), {"--scene", "CarGallery"});
    else if (c.file == "Ostrel_PlayerVehicles")
        flags.insert(flags.end(), {"--scene", "Ostrel_MainMenu"});
    else if (c.file == "Motra_DemoVehicles")
        flags.insert(flags.end(), {"--scene", "DemoCarSelection"});
    else if (isMission)
        flags.insert(flags.end(), {"--scene", "Ostrel_City", "--set", "Traffic.cars=[]"});
    else
        flags.insert(flags.end(), {"--scene", "Ostrel_City"});

    Outcome outcome{.is = Outcome::Is::Played};
    Drive game(flags);
    game.CapMemory(kMemoryCap);
    // Declared after the game and so destroyed before it, which keeps its thread from signalling a
    // `Drive` that is gone. The limit is real time: 8 s of play are given 60 + 80 = 140 s
    // natively, and six times that under an emulator.
    Watchdog watchdog(game, (60 + 10 * seconds) * Drive::Slowness());
    try {
        game.Step(0.5);
        if (isMission) StartAtBoard(game, text.at("mission").value("name", ""));
        if (c.drive) {
            const Vec2 from = c.drive->first, toward = c.drive->second;
            game.Place("@player", OnGround(from, 0.5f), Bearing(OnGround(toward - from)));
        }
        if (!isMission && flags.back() == "Ostrel_City") {
            // Every police car gives chase across the city, wherever the player is; a city may have none.
            game.Set("Ostrel_Player", "@player", "felony", 90);
            if (!game.GetAll("Ostrel_AI_Cop").empty())
                game.Set("Ostrel_AI_Cop", "", "detectorRadius", 2 * CityLayout::kFarthest);
        }
        game.Hold("W");
        if (plant) plant(game, c);
        game.Step(seconds);
        // A car can leave the world without any error being logged, so the positions are checked
        // as well: a number that is not finite, or a height under -30, fails the play.
        for (const Drive::Node& car : game.GetAll("Motra_CarController")) {
            const Vec3 at = Drive::ToVec3(car.at("position"));
            if (!IsFinite(at) || at.y < -30)
                throw std::runtime_error(fmt::format("{} fell out of the world, to ({}, {}, {})",
                                                     car.at("path").get<std::string>(), at.x, at.y, at.z));
        }
        if (const std::vector<std::string> errors = game.Errors(); !errors.empty())
            throw std::runtime_error(fmt::format("it logged: {}", fmt::join(errors, " / ")));
    } catch (const Drive::Ended&) {
        outcome = {.says = "the game ended"};
    } catch (const std::exception& error) {
        outcome = {.says = error.what()};
    }
    // Comes before `Stop`, so that a game which hangs while it shuts down is killed too. It also
    // runs after a failure, because the exit code may say more than the exception did.
    const int code = game.Quit();
    watchdog.Stop();
    // Asked first, since the kill would otherwise be reported as the game's own end by a signal.
    if (watchdog.fired)
        return {.says = fmt::format("it hung; killed after {} s", (60 + 10 * seconds) * Drive::Slowness())};
    // A bad exit fails even a play that went well until then. The words are added to what is
    // there, so a crash reads "the game ended by signal 11" with the signal's name.
    if (code != 0) {
        outcome.is = Outcome::Is::Failed;
        outcome.says += code < 0 ? fmt::format(" by signal {} ({})", game.signal, strsignal(game.signal))
                                 : fmt::format(", exit code {}", code);
    }
    return outcome;
}

std::string Figures::Describe() const {
    std::string text = fmt::format(
        "{} cases in {:.1f} s: {} refused by the start naming a file and their field, {} accepted; {} plays in the "
        "game, "
        "{} of them of {} values at an edge, several at once; {} failed",
        cases, seconds, refused, accepted, played, packs, packed, failed);
    // The failures hold pointers to their cases, so the cases given to `Run` have to outlive these
    // figures; `made` keeps the packs alive.
    for (const auto& [c, outcome] : failures) text += fmt::format("\n  FAILED {}: {}", c->Describe(), outcome.says);
    return text;
}

// Starts run one by one on the calling thread, while the player threads take accepted cases from
// the queue. `mutex` guards the queue, `done` and the figures for as long as the threads live.
Figures Run(const std::vector<const Case*>& cases, Walker& walker, size_t mostPlays, unsigned players) {
    const auto began = std::chrono::steady_clock::now();
    Figures figures{.cases = cases.size()};
    std::mutex mutex;
    std::condition_variable waiting;
    std::vector<const Case*> queue;
    bool done = false;
    std::vector<std::thread> threads;
    // At least one player, even if none is asked for: without it the queue would fill and its
    // plays would be lost.
    for (unsigned i = 0; i < std::max(1u, players); ++i)
        threads.emplace_back([&] {
            for (;;) {
                const Case* c = nullptr;
                {
                    std::unique_lock lock(mutex);
                    waiting.wait(lock, [&] { return done || !queue.empty(); });
                    // An empty queue after the wait means that `done` is set. Cases still queued
                    // at that moment are played first, so `done` stops the threads only when
                    // nothing is left.
                    if (queue.empty()) return;
                    c = queue.back();
                    queue.pop_back();
                }
                // Played without the lock; holding it would make the players take turns and block
                // the starts.
                Outcome outcome = walker.Play(*c);
                std::lock_guard lock(mutex);
                if (outcome.is == Outcome::Is::Played)
                    ++figures.played;
                else
                    ++figures.failed, figures.failures.emplace_back(c, std::move(outcome));
            }
        });
    const auto play = [&](const Case* c) {
        std::lock_guard lock(mutex);
        queue.push_back(c);
        waiting.notify_one();
    };
    const auto fail = [&](const Case* c, Outcome outcome) {
        std::lock_guard lock(mutex);
        ++figures.failed, figures.failures.emplace_back(c, std::move(outcome));
    };
    // Every value at an edge is played; with plays capped, those of one file as it stands several at once.
    const bool packing = mostPlays != SIZE_MAX;
    std::vector<const Case*> bounds;
    size_t others = 0;
    for (const Case* c : cases) {
        Outcome outcome = walker.Start(*c);
        switch (outcome.is) {
            case Outcome::Is::Refused:
                // A refusal has to be for the right reason. One that names a field with no tie to
                // the change counts as a failure, even where the value was meant to be refused.
                if (!outcome.namesItsField) {
                    outcome.says = "refused naming another field: " + outcome.says;
                    fail(c, std::move(outcome));
                } else {
                    std::lock_guard lock(mutex);
                    ++figures.refused;
                }
                break;
            case Outcome::Is::Accepted: {
                {
                    std::lock_guard lock(mutex);
                    ++figures.accepted;
                }
                // The value was out of range, of the wrong type or a required member left out, so
                // to accept it is the failure, and it is not played.
                if (c->mustRefuse)
                    fail(c, {.says = "accepted, though the start must refuse it"});
                else if (c->edge && packing)
                    bounds.push_back(c);
                else if (c->edge || others++ < mostPlays)
                    play(c);
                break;
            }
            default: fail(c, std::move(outcome));
        }
    }
    // Each pack takes values in turn while the start accepts it whole; a value left out starts the next.
    while (!bounds.empty()) {
        // Each round fills one pack, beginning with the first value that remains, so the list
        // shrinks every time and the loop ends. Twenty values that all go together make a pack of
        // 16 and one of 4.
        std::vector<const Case*> left;
        Case pack = *bounds.front();
        size_t held = 1;
        for (size_t i = 1; i < bounds.size(); ++i) {
            constexpr size_t kMostInAPack = 16;
            if (held == kMostInAPack || !Joins(pack, *bounds[i])) {
                left.push_back(bounds[i]);
                continue;
            }
            Case joined = Joined(pack, *bounds[i]);
            // Each value added costs a start of the whole pack. A refusal here is no failure, as
            // each value was accepted alone; the value just waits for a later pack.
            if (walker.Start(joined).is == Outcome::Is::Accepted)
                pack = std::move(joined), ++held;
            else
                left.push_back(bounds[i]);
        }
        // The queue and the failures hold plain pointers, so the pack needs an owner that outlasts
        // both. It is stored in the figures before it is queued.
        auto made = std::make_shared<const Case>(std::move(pack));
        {
            std::lock_guard lock(mutex);
            figures.made.push_back(made);
            ++figures.packs, figures.packed += held;
        }
        play(made.get());
        bounds = std::move(left);
    }
    {
        std::lock_guard lock(mutex);
        // Set under the lock, or a player could find it false, miss the notice and then sleep for
        // good.
        done = true;
    }
    waiting.notify_all();
    // The threads write to the local figures, so all of them have to end before these are read and
    // returned.
    for (std::thread& thread : threads) thread.join();
    figures.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    return figures;
}

}  // namespace FieldWalk
