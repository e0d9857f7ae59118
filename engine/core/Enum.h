#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

/// The names of an `enum class` whose values lie in -1..62, read from the compiler's own description of it.
class EnumNames {
public:
    template <class E>
    static const EnumNames& Of() {
        static const EnumNames names(SignatureOf<E>(std::make_integer_sequence<int, kCount>()));
        return names;
    }

    /// Empty for a value without a name.
    std::string_view Name(int value) const;
    std::optional<int> Value(std::string_view name) const;
    /// Every name, in order of value.
    std::vector<std::string> All() const;

private:
    static constexpr int kFirst = -1, kCount = 64;

    template <auto... Values>
    static const char* Signature() {
        return __PRETTY_FUNCTION__;
    }
    template <class E, int... Index>
    static const char* SignatureOf(std::integer_sequence<int, Index...>) {
        return Signature<static_cast<E>(Index + kFirst)...>();
    }
    explicit EnumNames(std::string_view signature);

    std::vector<std::string_view> names_;
};

/// The enumerator's name, or its number when it has none.
template <class E>
requires std::is_enum_v<E> std::string EnumName(E value) {
    const std::string_view name = EnumNames::Of<E>().Name(static_cast<int>(value));
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}
