#pragma once

#include <span>

#include "engine/core/Services.h"
#include "online/protocol/NetValue.h"

/// Turns C++ values into values for the wire and back. Enums travel as the ints that the sender makes of them.
namespace NetTypes {

template <class T>
struct Custom {
    int code = 0;
    Bytes (*write)(const T&) = nullptr;
    std::optional<T> (*read)(std::span<const uint8_t>) = nullptr;
};

/// Lets a class travel in calls and streams. `code` is 32..127; `read` gives nothing for bytes that it does not trust.
template <class T>
void Register(int code, Bytes (*write)(const T&), std::optional<T> (*read)(std::span<const uint8_t>)) {
    Service<Custom<T>>() = {code, write, read};
}

template <class T, class Variant>
inline constexpr bool kIsAmong = false;
template <class T, class... Held>
inline constexpr bool kIsAmong<T, std::variant<Held...>> = (std::is_same_v<T, Held> || ...);

/// Logs the mistake and gives a value that no reader accepts.
NetValue Unregistered();

template <class T>
NetValue ToValue(const T& value) {
    if constexpr (kIsAmong<T, NetValue>) {
        return NetValue(std::in_place_type<T>, value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(value);
    } else {
        static_assert(std::is_class_v<T>, "convert it to one of the types of NetValue");
        const Custom<T>& custom = Service<Custom<T>>();
        return custom.write ? NetValue(NetCustomValue{custom.code, custom.write(value)}) : Unregistered();
    }
}

/// Nothing unless the value is exactly a T, and finite.
template <class T>
std::optional<T> FromValue(const NetValue& value) {
    if constexpr (kIsAmong<T, NetValue>) {
        const T* held = std::get_if<T>(&value);
        return held && IsFinite(value) ? std::optional(*held) : std::nullopt;
    } else {
        static_assert(std::is_class_v<T>, "use one of the types of NetValue");
        const Custom<T>& custom = Service<Custom<T>>();
        const auto* held = std::get_if<NetCustomValue>(&value);
        return held && custom.read && held->code == custom.code ? custom.read(held->bytes) : std::nullopt;
    }
}

}  // namespace NetTypes
