/*
 * Holds the version text, defined inline so that several sources can include it.
 */
#pragma once

namespace Ostrel_Version {

inline constexpr const char* version = "1.02";

}  // namespace Ostrel_Version
