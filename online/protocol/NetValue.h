#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <variant>
#include <vector>

using Bytes = std::vector<uint8_t>;

/// A value of a type that only the game knows, as its code and its bytes.
struct NetCustomValue {
    static constexpr int kFirstCode = 32;  ///< up to 127: on the wire a code is a signed byte

    int code = kFirstCode;
    Bytes bytes;

    bool operator==(const NetCustomValue&) const = default;
};

/// What a property, an argument or a streamed value can be. It keeps its exact type on the way.
using NetValue = std::variant<bool, uint8_t, int, float, double, std::string, glm::vec3, glm::quat, std::vector<bool>,
                              std::vector<int>, std::vector<float>, NetCustomValue>;
using NetValues = std::vector<NetValue>;

/// False if it is or holds an infinity or a NaN.
bool IsFinite(const NetValue& value);
/// Roughly what it takes to keep or send, in bytes.
size_t WeightOf(const NetValue& value);
