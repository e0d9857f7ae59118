#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

/// Numbers and text, the same in every locale. For the shortest form of a float ("2.5", "10") use fmt's "{}".
namespace Text {

/// "12.50"; never "-0.0".
std::string Fixed(double value, int decimals);
/// "1,234,567".
std::string Grouped(double value, int decimals = 0);
/// "True" or "False".
inline std::string Of(bool value) { return value ? "True" : "False"; }
/// "(1.00, 2.50, 0.00)".
std::string Of(Vec3 value);
/// The local time now, by a strftime pattern.
std::string LocalTime(const char* pattern);

/// Nothing unless the whole text, spaces aside, is a finite number.
std::optional<int> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);

std::string_view Trim(std::string_view text);
std::string Lower(std::string_view text);
std::string Upper(std::string_view text);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }
std::string Replace(std::string_view text, std::string_view part, std::string_view with);
/// A text typed by hand as a message shows it: each letter that is not printable ASCII escaped, as "m\u0456ssion" for
/// a look-alike of "mission", and cut after its first `shown` bytes with how many more there were, so that a line stays
/// short whatever was typed.
std::string Shown(std::string_view text, size_t shown = 64);
/// Views into `text`; empty pieces are kept.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace Text
