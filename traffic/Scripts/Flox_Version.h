/*
 * Gives the version label as a compile-time constant.
 */
#pragma once

#include <string_view>

namespace Flox_Version {
inline constexpr std::string_view version = "V1.80";
}
