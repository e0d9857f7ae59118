#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Text.h"
#include "engine/storage/Json.h"
#include "engine/storage/Resources.h"

namespace Json {
namespace {

using Kind = ValueType::Kind;
using Node = nlohmann::json;
using RuleSpan = std::span<const FieldRule>;

FieldList FieldsOf(AnyValue record) {
    FieldList fields;
    record.type->listFields(record.address, fields);
    return fields;
}

/// How many bytes must change, go or come to make one text the other; past `most`, more than that.
size_t BytesApart(std::string_view a, std::string_view b, size_t most = 64) {
    if (a.size() > b.size() + most || b.size() > a.size() + most) return most + 1;
    std::vector<size_t> row(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        size_t diagonal = std::exchange(row[0], i);
        for (size_t j = 1; j <= b.size(); ++j)
            diagonal = std::exchange(row[j], std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])}));
    }
    return row[b.size()];
}

/// Of the first mistake in a text that does not parse, counted from 1.
size_t LineOfMistake(std::string_view text) {
    struct Finder : nlohmann::json_sax<Node> {
        size_t at = 0;
        bool null() override { return true; }
        bool boolean(bool) override { return true; }
        bool number_integer(Node::number_integer_t) override { return true; }
        bool number_unsigned(Node::number_unsigned_t) override { return true; }
        bool number_float(Node::number_float_t, const Node::string_t&) override { return true; }
        bool string(Node::string_t&) override { return true; }
        bool binary(Node::binary_t&) override { return true; }
        bool start_object(size_t) override { return true; }
        bool key(Node::string_t&) override { return true; }
        bool end_object() override { return true; }
        bool start_array(size_t) override { return true; }
        bool end_array() override { return true; }
        bool parse_error(size_t position, const std::string&, const nlohmann::detail::exception&) override {
            at = position;
            return false;
        }
    } finder;
    Node::sax_parse(text, &finder);
    return 1 + std::count(text.begin(), text.begin() + std::min(finder.at, text.size()), '\n');
}

/// Walks a parsed text and a value side by side. A mismatch is thrown as a Failure and caught in `Read`.
class Reader {
public:
    Reader(const ReadOptions& options, std::string_view path) : options_(options), path_(path) {}

    /// With a rule, the value is held to it as the member that it governs is, `whole` if the value is that member
    /// rather than an entry inside it.
    Status Read(std::string_view text, AnyValue value, const FieldRule* rule = nullptr, RuleSpan rules = {},
                bool whole = true) {
        try {
            const Node node = Parse(text);
            if (rule && whole) HoldLength(*rule, node);
            Value(node, value);
            if (rule) Hold(*rule, rules, value);
            return {};
        } catch (const Node::exception& error) {
            const std::string_view what = error.what();
            return Located(Fail("malformed JSON: {}", what.substr(what.find("] ") + 2)));
        } catch (const Failure& failure) {
            return Located(failure);
        }
    }

private:
    /// A container being parsed, for the path of a key given twice.
    struct Open {
        bool isList = false;
        size_t entries = 0;  ///< of a list, so far
        std::string key;     ///< of an object, the latest
        std::set<std::string, std::less<>> keys;
    };

    Node Parse(std::string_view text) {
        if (!options_.rejectUnknown && !options_.requireListed) return Node::parse(text);
        std::vector<Open> open;
        // A key is shown as it was written, but cut short: it may be a look-alike, or long.
        const auto pathTo = [&](std::string_view last) {
            std::string path = path_;
            for (size_t i = 1; i < open.size(); ++i)
                path.append(path.empty() ? "" : ".")
                    .append(open[i - 1].isList ? std::to_string(open[i - 1].entries) : Text::Shown(open[i - 1].key));
            return path.append(path.empty() ? "" : ".").append(Text::Shown(last));
        };
        const auto countEntry = [&] {
            if (!open.empty() && open.back().isList) ++open.back().entries;
        };
        using Event = Node::parse_event_t;
        try {
            return Node::parse(text, [&](int, Event event, const Node& parsed) {
                switch (event) {
                    case Event::object_start:
                    case Event::array_start: open.push_back({.isList = event == Event::array_start}); break;
                    case Event::object_end:
                    case Event::array_end:
                        open.pop_back();
                        countEntry();
                        break;
                    case Event::key: {
                        const std::string& key = parsed.get_ref<const std::string&>();
                        if (!open.back().keys.insert(key).second) {
                            path_ = pathTo(key);
                            throw Fail("given twice; a key is given once in its object");
                        }
                        open.back().key = key;
                        break;
                    }
                    case Event::value: countEntry(); break;
                }
                return true;
            });
        } catch (const Node::out_of_range& error) {
            // A number beyond every double, such as 1e309, is told where it stands.
            if (error.id != 406) throw;
            if (!open.empty())
                path_ = pathTo(open.back().isList ? std::to_string(open.back().entries) : open.back().key);
            const std::string_view what = error.what();
            const size_t quote = what.find('\'');
            const std::string_view number = quote == what.npos ? what : what.substr(quote + 1, what.size() - quote - 2);
            throw Fail("{} at line {} is beyond every number", Text::Shown(number, 32), LineOfMistake(text));
        }
    }

    Failure Located(const Failure& failure) const {
        return path_.empty() ? failure : Fail("'{}': {}", path_, failure.message);
    }

    static void Expect(bool matches, std::string_view what) {
        if (!matches) throw Fail("expected {}", what);
    }

    /// `lost` for a value left out, rather than one moved to the nearest that fits.
    template <class... Args>
    void Note(bool lost, fmt::format_string<Args...> format, Args&&... args) const {
        options_.misfits->push_back({fmt::format(format, std::forward<Args>(args)...), lost});
    }

    void Value(const Node& node, AnyValue value) {
        const ValueType& type = *value.type;
        void* address = value.address;
        switch (type.kind) {
            case Kind::Bool:
                Expect(node.is_boolean(), "true or false");
                *static_cast<bool*>(address) = node.get<bool>();
                return;
            case Kind::Integer: return type.setInteger(address, Integer(node, type.lowest, type.highest));
            case Kind::Float: *static_cast<float*>(address) = Float(node); return;
            case Kind::Double: *static_cast<double*>(address) = Number(node); return;
            case Kind::String: *static_cast<std::string*>(address) = node.is_null() ? "" : FreeText(node); return;
            case Kind::Enum: return type.setInteger(address, Enum(node, *type.enumNames));
            case Kind::Floats: return Floats(node, static_cast<float*>(address), type.name);
            case Kind::Record:
                return Record(node, FieldsOf(value), type.required, type.rules ? type.rules() : RuleSpan{});
            case Kind::List: return List(node, value);
            case Kind::Optional:
                type.resize(address, !node.is_null());
                if (!node.is_null()) Value(node, type.at(address, 0));
                return;
            case Kind::Map: return Map(node, value);
            case Kind::Ref: return Handle(node, *static_cast<RefBase*>(address), type.name);
            case Kind::Asset: return NamedAsset(node, value);
            case Kind::Event: throw Fail("an event has no value");
        }
    }

    /// Reads a member, or an entry of a list or map. False if the reading is lenient and the value did not fit: it is
    /// then as it was. A member of a record with rules is held to its own, `rule`, and its components to theirs among
    /// `rules`.
    bool Member(std::string_view name, const Node& node, AnyValue value, bool isEntry = false,
                const FieldRule* rule = nullptr, RuleSpan rules = {}) {
        const size_t outer = path_.size();
        path_.append(outer ? "." : "").append(name);
        if (!options_.misfits) {
            if (rule) HoldLength(*rule, node, value.type), HoldWhole(*rule, node, *value.type);
            Value(node, value);
            if (rule) Hold(*rule, rules, value);
            path_.resize(outer);  // only here: a failure names where it happened
            return true;
        }
        // The other kinds fail before they write, or go on member by member.
        const Kind kind = value.type->kind;
        const Shared<void> before =
            kind == Kind::Floats || kind == Kind::Optional ? value.type->duplicate(value.address) : nullptr;
        const bool outerIsEntry = std::exchange(isEntry_, isEntry);
        bool fits = true;
        try {
            Value(node, value);
        } catch (const Failure& failure) {
            if (before) value.type->copy(value.address, before.get());
            Note(true, "'{}' is left out: {}", path_, failure.message);
            fits = false;
        }
        isEntry_ = outerIsEntry;
        path_.resize(outer);
        return fits;
    }

    /// A member has to hold something, and the nearest number keeps the most of what was written. An entry can go,
    /// and a list of indices or a map of settings gains nothing from an invented one.
    bool MayClamp() const { return options_.misfits && !isEntry_; }

    static std::string String(const Node& node) {
        Expect(node.is_string(), "a text");
        return node.get<std::string>();
    }

    /// A member that is a text, as opposed to a name that must match something known.
    std::string FreeText(const Node& node) const {
        std::string text = String(node);
        if (text.size() > options_.longestText)
            throw Fail("{} bytes of text; a text holds {} at most", text.size(), options_.longestText);
        return text;
    }

    double Number(const Node& node) const {
        const bool infinite = node == "NaN" || node == "Infinity" || node == "-Infinity";
        if (node.is_string() && options_.finiteOnly)
            throw Fail("expected {}", infinite ? "a finite number" : "a number");
        if (node == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (node == "Infinity") return std::numeric_limits<double>::infinity();
        if (node == "-Infinity") return -std::numeric_limits<double>::infinity();
        Expect(node.is_number(), "a number");
        return node.get<double>();
    }

    float Float(const Node& node) const {
        const auto number = static_cast<float>(Number(node));
        if (std::isfinite(number) || node.is_string()) return number;
        Expect(MayClamp(), "a smaller number");
        const float clamped = std::copysign(std::numeric_limits<float>::max(), number);
        Note(false, "'{}' is clamped to {}", path_, clamped);
        return clamped;
    }

    int64_t Integer(const Node& node, int64_t lowest, int64_t highest) const {
        Expect(node.is_number(), "a whole number");
        const double number = node.get<double>();
        // Near the ends of int64 a double is too coarse to tell.
        const bool fits = node.is_number_unsigned() ? node.get<uint64_t>() <= uint64_t{INT64_MAX}
                                                    : node.is_number_integer() || std::abs(number) < 0x1p63;
        const bool whole = number == std::floor(number);
        if (fits && whole && number >= lowest && number <= highest) return node.get<int64_t>();
        if (!MayClamp()) throw Fail("expected a whole number from {} to {}", lowest, highest);
        // Halves go away from zero. A fraction is far inside int64, where a double holds every whole number.
        if (const double rounded = std::round(number); !whole && rounded >= lowest && rounded <= highest) {
            const auto nearest = static_cast<int64_t>(rounded);
            Note(false, "'{}' is rounded to {}", path_, nearest);
            return nearest;
        }
        const int64_t clamped = number < 0 ? lowest : highest;
        Note(false, "'{}' is clamped to {}", path_, clamped);
        return clamped;
    }

    static int Enum(const Node& node, const EnumNames& names) {
        std::optional<int> value;
        if (node.is_string()) value = names.Value(String(node));
        if (node.is_number_integer() && std::abs(node.get<double>()) < 1000) value = node.get<int>();
        if (!value || names.Name(*value).empty()) throw Fail("expected one of {}", fmt::join(names.All(), ", "));
        return *value;
    }

    void Floats(const Node& node, float* values, std::string_view names) const {
        const bool isColor = names == "rgba";
        if (isColor && node.is_string()) return HexColor(String(node), values);
        if (node.is_object()) {
            for (const auto& [name, member] : node.items()) {
                if (const size_t index = names.find(name); name.size() == 1 && index != names.npos)
                    values[index] = Float(member);
                else
                    Unknown(name);
            }
            return;
        }
        if (!node.is_array() || !(node.size() == names.size() || (isColor && node.size() == 3)))
            throw Fail("expected {} numbers", names.size());
        if (isColor) values[3] = 1;
        for (size_t i = 0; i < node.size(); ++i) values[i] = Float(node[i]);
    }

    static void HexColor(std::string text, float* values) {
        if (text.size() == 7) text += "FF";
        uint32_t bits = 0;
        const char* end = text.data() + text.size();
        Expect(text.size() == 9 && text[0] == '#' && std::from_chars(text.data() + 1, end, bits, 16).ptr == end,
               "a colour such as \"#FF8800\"");
        for (int i = 0; i < 4; ++i) values[i] = (bits >> (24 - 8 * i) & 255) / 255.f;
    }

    void Record(const Node& node, const FieldList& fields, std::string_view required, RuleSpan rules) {
        Expect(node.is_object(), "an object");
        if (!options_.ruled) rules = {};
        // A key that is no field is often the one meant, mistyped: "Mission", or one with a look-alike letter.
        const auto missing = [&](std::string_view name) {
            std::string_view meant;
            size_t nearest = name.size() / 2 + 1;
            for (const auto& [key, member] : node.items())
                if (const size_t apart = BytesApart(key, name); apart < nearest && !fields.Find(key))
                    meant = key, nearest = apart;
            path_.append(path_.empty() ? "" : ".").append(name);
            if (meant.empty()) throw Fail("missing; it has no default");
            throw Fail("missing; it has no default, and '{}' is written, which is no field", Text::Shown(meant));
        };
        if (options_.requireListed)
            for (std::string_view name : Text::Split(required, ',')) {
                name = Text::Trim(name);
                if (name.ends_with('_')) name.remove_suffix(1);
                if (!name.empty() && !node.contains(name)) missing(name);
            }
        for (const FieldRule& rule : rules)
            if (rule.required && !node.contains(rule.field)) missing(rule.field);
        for (const auto& [name, member] : node.items()) {
            if (const Field* field = fields.Find(name))
                Member(name, member, field->value, false, FieldRules::Find(rules, name), rules);
            else
                Unknown(name);
        }
    }

    /// A list or a map is refused by its length before it is read, so that a long one costs no memory.
    /// A map is told from a record by its type.
    void HoldLength(const FieldRule& rule, const Node& node, const ValueType* type = nullptr) const {
        if ((node.is_array() || (node.is_object() && type && type->kind == Kind::Map)) && node.size() > rule.longest)
            throw Fail("{} entries; {}", node.size(), FieldRules::Length(rule, "entries"));
    }

    /// A fraction for a whole number is told with the rule's range, as what a writer would change.
    void HoldWhole(const FieldRule& rule, const Node& node, const ValueType& type) const {
        if (type.kind != Kind::Integer || !node.is_number_float()) return;
        if (const double number = node.get<double>(); std::isfinite(number) && number != std::floor(number))
            throw Fail("{}{}{}; it is a whole number{}{}", number, rule.unit.empty() ? "" : " ", rule.unit,
                       rule.HasRange() ? ", " : "", FieldRules::Range(rule));
    }

    /// Every number, text and list inside a member that was read, against the member's rule, and each component of a
    /// vector against its own if it has one.
    void Hold(const FieldRule& rule, RuleSpan rules, AnyValue value) {
        const ValueType& type = *value.type;
        const auto number = [&](auto read, const FieldRule& by) {
            if (by.HasRange() && !by.Admits(read))
                throw Fail("{}{}{}; it is {}", FieldRules::Number(read), by.unit.empty() ? "" : " ", by.unit,
                           FieldRules::Range(by));
        };
        switch (type.kind) {
            case Kind::Integer: return number(double(type.getInteger(value.address)), rule);
            case Kind::Float: return number(*static_cast<const float*>(value.address), rule);
            case Kind::Double: return number(*static_cast<const double*>(value.address), rule);
            case Kind::String: {
                const std::string& text = *static_cast<const std::string*>(value.address);
                if (text.empty() && rule.shortest > 0) throw Fail("empty; it is {}", FieldRules::Length(rule, "bytes"));
                if (text.size() < rule.shortest || text.size() > rule.longest)
                    throw Fail("{} bytes; it is {}", text.size(), FieldRules::Length(rule, "bytes"));
                if (!rule.names.empty() && !text.empty() && options_.names)
                    options_.names->push_back({std::string(rule.names), path_, text});
                return;
            }
            case Kind::Floats: {
                const auto* components = static_cast<const float*>(value.address);
                for (size_t i = 0; i < type.name.size(); ++i) {
                    const std::string component = fmt::format("{}.{}", rule.field, type.name[i]);
                    const FieldRule* own = FieldRules::Find(rules, component);
                    const FieldRule& by = own ? *own : rule;
                    if (by.HasRange() && !by.Admits(components[i]))
                        throw Fail("{} is {}{}{}; it is {}", type.name[i], FieldRules::Number(components[i]),
                                   by.unit.empty() ? "" : " ", by.unit, FieldRules::Range(by));
                }
                return;
            }
            case Kind::List:
            case Kind::Optional: {
                const size_t size = type.size(value.address);
                if (type.kind == Kind::List && (size < rule.shortest || size > rule.longest))
                    throw Fail("{} entries; {}", size, FieldRules::Length(rule, "entries"));
                for (size_t i = 0; i < size; ++i) {
                    const size_t outer = path_.size();
                    path_.append(".").append(std::to_string(i));
                    Hold(rule, rules, type.at(value.address, i));
                    path_.resize(outer);
                }
                return;
            }
            case Kind::Map: {
                size_t size = 0;
                type.visitEntries(value.address, [&](const std::string&, AnyValue) { ++size; });
                if (size < rule.shortest || size > rule.longest)
                    throw Fail("{} entries; {}", size, FieldRules::Length(rule, "entries"));
                type.visitEntries(value.address, [&](const std::string& key, AnyValue entry) {
                    const size_t outer = path_.size();
                    path_.append(".").append(key);
                    Hold(rule, rules, entry);
                    path_.resize(outer);
                });
                return;
            }
            case Kind::Asset: {
                const Asset* asset = type.getAsset(value.address);
                if (!rule.names.empty() && asset && options_.names)
                    options_.names->push_back({std::string(rule.names), path_, asset->resourceName});
                return;
            }
            default: return;  // a record holds its own rules
        }
    }

    void Unknown(std::string_view name) const {
        if (options_.rejectUnknown) throw Fail("unknown field '{}'", Text::Shown(name));
    }

    void List(const Node& node, AnyValue list) {
        Expect(node.is_array() || node.is_null(), "a list");
        if (!list.type->resize(list.address, node.size()))
            throw Fail("expected {} entries", list.type->size(list.address));
        std::vector<size_t> fitting;
        for (size_t i = 0; i < node.size(); ++i)
            if (Member(std::to_string(i), node[i], list.type->at(list.address, i), true)) fitting.push_back(i);
        if (fitting.size() == node.size()) return;

        // The entries after one left out move up. In a list of fixed size, it keeps its place and its old value.
        const Shared<void> read = list.type->duplicate(list.address);
        if (!list.type->resize(list.address, fitting.size())) return;
        for (size_t i = 0; i < fitting.size(); ++i) {
            const AnyValue entry = list.type->at(list.address, i);
            entry.type->copy(entry.address, list.type->at(read.get(), fitting[i]).address);
        }
    }

    void Map(const Node& node, AnyValue map) {
        Expect(node.is_object(), "an object");
        map.type->clear(map.address);
        for (const auto& [key, member] : node.items()) {
            const auto entry = map.type->insert(map.address, key);
            if (!entry && !options_.misfits) throw Fail("'{}' is not a number", Text::Shown(key));
            if (!entry)
                Note(true, "'{}{}{}' is left out: it is not a number", path_, path_.empty() ? "" : ".",
                     Text::Shown(key));
            else if (!Member(key, member, *entry, true))
                map.type->erase(map.address, key);
        }
    }

    void Handle(const Node& node, RefBase& handle, std::string_view className) const {
        if (node.is_null())
            handle = {};
        else if (!options_.resolve || !options_.resolve(handle, className, String(node)))
            throw Fail("no {} at '{}'", className, String(node));
    }

    static void NamedAsset(const Node& node, AnyValue value) {
        const Shared<Asset> asset = node.is_null() ? nullptr : Resources::Find(String(node));
        if (!node.is_null() && !asset) throw Fail("unknown resource '{}'", String(node));
        if (!value.type->setAsset(value.address, asset)) throw Fail("resource '{}' is of another kind", String(node));
    }

    const ReadOptions& options_;
    std::string path_;
    bool isEntry_ = false;
};

std::optional<AnyValue> Descend(AnyValue value, std::string_view name) {
    if (value.type->kind == Kind::Record) {
        const FieldList fields = FieldsOf(value);
        if (const Field* field = fields.Find(name)) return field->value;
    } else if (value.type->kind == Kind::List) {
        const int index = Text::ToInt(name).value_or(-1);
        if (index >= 0 && size_t(index) < value.type->size(value.address)) return value.type->at(value.address, index);
    }
    return {};
}

}  // namespace

Status ReadValue(std::string_view text, AnyValue value, const ReadOptions& options) {
    return Reader(options, "").Read(text, value);
}

Status ReadMember(std::string_view text, const FieldList& fields, std::string_view path, const ReadOptions& options,
                  RuleSpan topRules) {
    const auto names = Text::Split(path, '.');
    std::optional<AnyValue> value;
    if (const Field* field = fields.Find(names[0])) value = field->value;
    // The rule of the innermost record's member on the path governs the value, and every entry inside that member.
    RuleSpan rules = options.ruled ? topRules : RuleSpan{};
    const FieldRule* rule = FieldRules::Find(rules, names[0]);
    bool whole = true;
    for (size_t i = 1; value && i < names.size(); ++i) {
        const bool inRecord = value->type->kind == Kind::Record;
        if (inRecord) rules = options.ruled && value->type->rules ? value->type->rules() : RuleSpan{};
        value = Descend(*value, names[i]);
        if (inRecord) rule = FieldRules::Find(rules, names[i]);
        whole = inRecord;
    }
    if (!value) return Fail("unknown field '{}'", Text::Shown(path));

    // A trial on a scratch value first, so that bad text changes nothing.
    const Shared<void> scratch = value->type->duplicate(value->address);
    if (Status trial = Reader(options, path).Read(text, {scratch.get(), value->type}, rule, rules, whole); !trial)
        return trial;
    return Reader(options, path).Read(text, *value, rule, rules, whole);
}

}  // namespace Json
