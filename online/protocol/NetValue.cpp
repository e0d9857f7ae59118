/*
 * Checks and weighs a `NetValue` by visiting it with overloads chosen by the type it holds.
 */
#include "online/protocol/NetValue.h"

#include <algorithm>
#include <cmath>

namespace {

// Takes the types without an overload below, custom values among them, whose bytes are not looked
// into.
template <class T>
bool Finite(const T&) {
    return true;
}
bool Finite(float value) { return std::isfinite(value); }
bool Finite(double value) { return std::isfinite(value); }
bool Finite(const glm::vec3& v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }
bool Finite(const glm::quat& q) { return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w); }
bool Finite(const std::vector<float>& values) {
    return std::ranges::all_of(values, [](float value) { return Finite(value); });
}

// Containers count their items, not their own size: three four-byte floats weigh 12 and the text
// "abc" 3.
template <class T>
size_t Weight(const T& value) {
    if constexpr (requires { value.size(); })
        return value.size() * sizeof(typename T::value_type);
    else
        return sizeof(T);
}
size_t Weight(const NetCustomValue& value) { return value.bytes.size(); }

}  // namespace

bool IsFinite(const NetValue& value) {
    return std::visit([](const auto& held) { return Finite(held); }, value);
}

size_t WeightOf(const NetValue& value) {
    return std::visit([](const auto& held) { return Weight(held); }, value);
}
