#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "online/protocol/NetValue.h"

/// Typed values by key, of a room or a player: `{{"scene", 1}, {"missionType", "FreeRoam"}}`.
class NetProperties : public std::map<std::string, NetValue, std::less<>> {
public:
    using map::map;

    /// Nothing if the key is absent, holds another type (int, float and double differ) or is not finite.
    template <class T>
    std::optional<T> Get(std::string_view key) const {
        const auto found = find(key);
        const T* value = found == end() ? nullptr : std::get_if<T>(&found->second);
        return value && IsFinite(found->second) ? std::optional(*value) : std::nullopt;
    }

    void Merge(const NetProperties& changes);
    /// Every one of `wanted` is here, with the same type and value.
    bool Includes(const NetProperties& wanted) const;
    NetProperties Only(const std::vector<std::string>& keys) const;
    /// Roughly what they take to keep or send, in bytes.
    size_t Weight() const;
};
