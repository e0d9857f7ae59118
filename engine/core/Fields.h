#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/FieldRules.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

/// Lists the fields of a component or record once, for cloning, JSON, access by name and inspection. It goes in the
/// public section. A trailing underscore is not part of a field's name.
///
/// A field is a bool, number, string, `enum class`, vector, quaternion, colour, `Ref`, `Shared` asset, `Event`, another
/// record, or a std::vector, array, optional or map (by string or int) of those.
#define FIELDS(...)                               \
    template <class List>                         \
    void ListFields(List& fieldList) {            \
        fieldList.Add(#__VA_ARGS__, __VA_ARGS__); \
    }

/// Beside FIELDS: the members that hand-written text must give, for they have no default that could stand in for a
/// forgotten one. Stored text may leave them out, as it may any other.
#define REQUIRED(...) static constexpr std::string_view kRequiredFields = #__VA_ARGS__;

struct ValueType;
class FieldList;

/// A value of any type that a field can have, with what is needed to walk through it.
struct AnyValue {
    void* address;
    const ValueType* type;

    template <class T>
    static AnyValue Of(T& value);
    /// Null unless the value is exactly a T.
    template <class T>
    T* As() const;
};

struct Field {
    std::string_view name;
    AnyValue value;
};

class FieldList : public std::vector<Field> {
public:
    template <class... T>
    void Add(std::string_view names, T&... values) {
        AddNamed(names, {AnyValue::Of(values)...});
    }
    const Field* Find(std::string_view name) const;

private:
    void AddNamed(std::string_view names, std::initializer_list<AnyValue> values);
};

/// Describes one C++ type to the code that clones, reads and writes values. Only the members of its kind are set.
struct ValueType {
    enum class Kind {
        Bool,
        Integer,
        Float,
        Double,
        String,
        Enum,
        Floats,
        Record,
        List,
        Optional,
        Map,
        Ref,
        Asset,
        Event
    };

    Kind kind;
    void (*copy)(void* to, const void* from) = nullptr;
    Shared<void> (*duplicate)(const void*) = nullptr;

    // Integer and Enum
    int64_t (*getInteger)(const void*) = nullptr;
    void (*setInteger)(void*, int64_t) = nullptr;
    int64_t lowest = 0, highest = 0;
    const EnumNames* enumNames = nullptr;
    /// Floats: one letter for each component. Ref: the name of the target's class.
    std::string_view name;
    // Record
    void (*listFields)(void*, FieldList&) = nullptr;
    std::string_view required;                        ///< the names in its REQUIRED, separated by commas
    std::span<const FieldRule> (*rules)() = nullptr;  ///< its RULES, for hand-written text
    // List and Optional; `resize` fills with defaults, and is false if the size is fixed and another
    size_t (*size)(const void*) = nullptr;
    AnyValue (*at)(void*, size_t) = nullptr;
    bool (*resize)(void*, size_t) = nullptr;
    // Map; `insert` gives nothing for a key that does not read
    void (*visitEntries)(void*, const std::function<void(const std::string&, AnyValue)>&) = nullptr;
    std::optional<AnyValue> (*insert)(void*, const std::string& key) = nullptr;
    void (*erase)(void*, const std::string& key) = nullptr;
    void (*clear)(void*) = nullptr;
    // Asset; `setAsset` is false for an asset of another class
    const Asset* (*getAsset)(const void*) = nullptr;
    bool (*setAsset)(void*, const Shared<Asset>&) = nullptr;
    // Event
    void (*visitOwners)(void*, const std::function<void(RefBase&)>&) = nullptr;
};

/// Calls `visit` with every handle inside the value, those of bound listeners included.
void VisitRefs(AnyValue value, const std::function<void(RefBase&)>& visit);

namespace FieldTypes {

using Kind = ValueType::Kind;

std::string_view TypeNameIn(std::string_view signature);
bool ReadKey(const std::string& text, std::string& key);
bool ReadKey(const std::string& text, int& key);
inline std::string KeyText(const std::string& key) { return key; }
inline std::string KeyText(int key) { return std::to_string(key); }

template <class T>
std::string_view TypeName() {
    return TypeNameIn(__PRETTY_FUNCTION__);
}

inline ValueType Describe(bool*) { return {Kind::Bool}; }
inline ValueType Describe(float*) { return {Kind::Float}; }
inline ValueType Describe(double*) { return {Kind::Double}; }
inline ValueType Describe(std::string*) { return {Kind::String}; }
inline ValueType Describe(Vec2*) { return {.kind = Kind::Floats, .name = "xy"}; }
inline ValueType Describe(Vec3*) { return {.kind = Kind::Floats, .name = "xyz"}; }
inline ValueType Describe(Vec4*) { return {.kind = Kind::Floats, .name = "xyzw"}; }
inline ValueType Describe(Quat*) { return {.kind = Kind::Floats, .name = "xyzw"}; }
inline ValueType Describe(Color*) { return {.kind = Kind::Floats, .name = "rgba"}; }

template <class T>
concept Whole = std::is_integral_v<T> || std::is_enum_v<T>;
template <class T>
concept Record = requires(T& record, FieldList& list) {
    record.ListFields(list);
};

template <Whole T>
ValueType Describe(T*) {
    ValueType type{std::is_enum_v<T> ? Kind::Enum : Kind::Integer};
    type.getInteger = [](const void* value) { return static_cast<int64_t>(*static_cast<const T*>(value)); };
    type.setInteger = [](void* value, int64_t number) { *static_cast<T*>(value) = static_cast<T>(number); };
    if constexpr (std::is_enum_v<T>) {
        type.enumNames = &EnumNames::Of<T>();
    } else {
        type.lowest = std::numeric_limits<T>::lowest();
        type.highest = std::min<uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<int64_t>::max());
    }
    return type;
}

template <Record T>
ValueType Describe(T*) {
    ValueType type{.kind = Kind::Record,
                   .listFields = [](void* record, FieldList& list) { static_cast<T*>(record)->ListFields(list); }};
    if constexpr (requires { T::kRequiredFields; }) type.required = T::kRequiredFields;
    if constexpr (requires { T::FieldRuleTable(); }) type.rules = &T::FieldRuleTable;
    return type;
}

template <class List>
ValueType DescribeList(bool (*resize)(void*, size_t)) {
    return {.kind = Kind::List,
            .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
            .at = [](void* list, size_t index) { return AnyValue::Of((*static_cast<List*>(list))[index]); },
            .resize = resize};
}

template <class T>
ValueType Describe(std::vector<T>*) {
    return DescribeList<std::vector<T>>([](void* list, size_t size) {
        *static_cast<std::vector<T>*>(list) = std::vector<T>(size);
        return true;
    });
}

template <class T, size_t N>
ValueType Describe(std::array<T, N>*) {
    return DescribeList<std::array<T, N>>([](void*, size_t size) { return size == N; });
}

template <class T>
ValueType Describe(std::optional<T>*) {
    using Optional = std::optional<T>;
    return {.kind = Kind::Optional,
            .size = [](const void* value) -> size_t { return static_cast<const Optional*>(value)->has_value(); },
            .at = [](void* value, size_t) { return AnyValue::Of(**static_cast<Optional*>(value)); },
            .resize =
                [](void* value, size_t size) {
                    *static_cast<Optional*>(value) = size ? Optional(std::in_place) : std::nullopt;
                    return true;
                }};
}

template <class Key, class T>
ValueType Describe(std::map<Key, T>*) {
    using Map = std::map<Key, T>;
    ValueType type{Kind::Map};
    type.visitEntries = [](void* map, const std::function<void(const std::string&, AnyValue)>& visit) {
        for (auto& [key, value] : *static_cast<Map*>(map)) visit(KeyText(key), AnyValue::Of(value));
    };
    type.insert = [](void* map, const std::string& text) -> std::optional<AnyValue> {
        Key key{};
        if (!ReadKey(text, key)) return {};
        return AnyValue::Of((*static_cast<Map*>(map))[key]);
    };
    type.erase = [](void* map, const std::string& text) {
        if (Key key{}; ReadKey(text, key)) static_cast<Map*>(map)->erase(key);
    };
    type.clear = [](void* map) { static_cast<Map*>(map)->clear(); };
    return type;
}

template <class T>
ValueType Describe(Ref<T>*) {
    return {.kind = Kind::Ref, .name = TypeName<T>()};
}

template <class T>
ValueType Describe(Shared<T>*) {
    ValueType type{Kind::Asset};
    type.getAsset = [](const void* value) -> const Asset* { return static_cast<const Shared<T>*>(value)->get(); };
    type.setAsset = [](void* value, const Shared<Asset>& asset) {
        auto typed = std::dynamic_pointer_cast<T>(asset);
        if (asset && !typed) return false;
        *static_cast<Shared<T>*>(value) = std::move(typed);
        return true;
    };
    return type;
}

template <class... Args>
ValueType Describe(Event<Args...>*) {
    return {.kind = Kind::Event, .visitOwners = [](void* event, const std::function<void(RefBase&)>& visit) {
                static_cast<Event<Args...>*>(event)->VisitOwners(visit);
            }};
}

template <class T>
const ValueType* TypeOf() {
    static const ValueType type = [] {
        ValueType described = Describe(static_cast<T*>(nullptr));
        described.copy = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
        described.duplicate = [](const void* value) {
            return Shared<void>(
                static_cast<void*>(new T(*static_cast<const T*>(value))),
                +[](void* twin) { delete static_cast<T*>(twin); });
        };
        return described;
    }();
    return &type;
}

}  // namespace FieldTypes

template <class T>
AnyValue AnyValue::Of(T& value) {
    return {&value, FieldTypes::TypeOf<T>()};
}

template <class T>
T* AnyValue::As() const {
    return type == FieldTypes::TypeOf<T>() ? static_cast<T*>(address) : nullptr;
}
