/*
 * Turns a typed, in-memory value into JSON text. A switch on the value's kind appends scalars
 * directly and sends containers back through the same switch for each element, so nesting in the
 * data becomes recursion. All of it goes into one string, with a depth counter and an empty flag
 * shared by the bracket, comma and line break helpers. Each call uses a fresh writer, whose text
 * is taken once at the end.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/Json.h"

namespace Json {
namespace {

using Kind = ValueType::Kind;

// The library's own writer widens floats to doubles (0.1f would become 0.10000000149), so it only quotes strings here.
class Writer {
public:
    explicit Writer(Style style) : style_(style) {}

    std::string Take() { return std::move(text_); }

    void Value(AnyValue value) {
        const ValueType& type = *value.type;
        void* address = value.address;
        switch (type.kind) {
            case Kind::Bool: text_ += *static_cast<bool*>(address) ? "true" : "false"; return;
            case Kind::Integer: text_ += std::to_string(type.getInteger(address)); return;
            case Kind::Float: return Number(*static_cast<float*>(address));
            case Kind::Double: return Number(*static_cast<double*>(address));
            case Kind::String: return String(*static_cast<std::string*>(address));
            case Kind::Enum: return Enum(*type.enumNames, static_cast<int>(type.getInteger(address)));
            case Kind::Floats: return Floats(static_cast<float*>(address), type.name);
            case Kind::Record: return Record(value);
            case Kind::List: return List(value);
            case Kind::Optional: return type.size(address) ? Value(type.at(address, 0)) : Null();
            case Kind::Map: return Map(value);
            case Kind::Ref: {
                const Tracked* target = static_cast<RefBase*>(address)->Target();
                // A reference becomes its target's path as a string, so the target's own fields
                // are not entered here.
                return target ? String(target->Path()) : Null();
            }
            case Kind::Asset: {
                const Asset* asset = type.getAsset(address);
                return asset ? String(asset->resourceName) : Null();
            }
            // Reached for an event that is not a record's field, such as a list element; Fields
            // leaves events out altogether.
            case Kind::Event: return Null();
        }
    }

    void Fields(const FieldList& fields) {
        Open('{');
        for (const Field& field : fields) {
            // Skipped before Key, so that neither a name nor a comma is left behind.
            if (field.value.type->kind == Kind::Event) continue;
            Key(field.name);
            Value(field.value);
        }
        Close('}');
    }

private:
    void Null() { text_ += "null"; }

    /// JSON has no such numbers; these are the spellings that the reader takes back.
    template <class T>
    void Number(T number) {
        if (std::isnan(number)) return String("NaN");
        if (std::isinf(number)) return String(number > 0 ? "Infinity" : "-Infinity");
        text_ += fmt::format("{}", number);
    }

    void String(std::string_view text) {
        // With replace, bytes that are not valid UTF-8 become U+FFFD; the default handler would
        // throw.
        text_ += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void Enum(const EnumNames& names, int value) {
        // A value without a name falls back to its number, even for inspection.
        if (style_ == Style::Inspection && !names.Name(value).empty()) return String(names.Name(value));
        text_ += std::to_string(value);
    }

    // Each character of names labels one float, so values must hold at least names.size() of them:
    // for "xy", 1.5 and 2.5 give {"x":1.5,"y":2.5}, or [1.5,2.5] for inspection.
    void Floats(const float* values, std::string_view names) {
        const bool asArray = style_ == Style::Inspection;
        Open(asArray ? '[' : '{');
        for (size_t i = 0; i < names.size(); ++i) {
            asArray ? Item() : Key(names.substr(i, 1));
            Number(values[i]);
        }
        Close(asArray ? ']' : '}');
    }

    void Record(AnyValue record) {
        FieldList fields;
        record.type->listFields(record.address, fields);
        Fields(fields);
    }

    void List(AnyValue list) {
        Open('[');
        for (size_t i = 0; i < list.type->size(list.address); ++i) {
            Item();
            Value(list.type->at(list.address, i));
        }
        Close(']');
    }

    void Map(AnyValue map) {
        Open('{');
        map.type->visitEntries(map.address, [this](const std::string& key, AnyValue entry) {
            Key(key);
            Value(entry);
        });
        Close('}');
    }

    void Open(char bracket) {
        text_ += bracket;
        ++depth_;
        empty_ = true;
    }

    void Close(char bracket) {
        // Lowered before the line break, so that the bracket lines up with the line that opened
        // it.
        --depth_;
        if (!empty_) NewLine();
        text_ += bracket;
        // The closed bracket is itself an item of the one around it. Without this, an empty inner
        // list would leave the flag set, and [[],1] would lose its comma.
        empty_ = false;
    }

    void Item() {
        if (!empty_) text_ += ',';
        empty_ = false;
        NewLine();
    }

    void Key(std::string_view name) {
        Item();
        String(name);
        text_ += style_ == Style::Pretty ? ": " : ":";
    }

    void NewLine() {
        // At depth 2 the next line starts with 8 spaces; styles other than Pretty stay on one
        // line.
        if (style_ == Style::Pretty) text_.append("\n").append(4 * depth_, ' ');
    }

    Style style_;
    std::string text_;
    size_t depth_ = 0;
    bool empty_ = true;  ///< the innermost open bracket has no item yet
};

}  // namespace

std::string WriteValue(AnyValue value, Style style) {
    Writer writer(style);
    writer.Value(value);
    return writer.Take();
}

std::string WriteFields(const FieldList& fields, Style style) {
    Writer writer(style);
    writer.Fields(fields);
    return writer.Take();
}

}  // namespace Json
