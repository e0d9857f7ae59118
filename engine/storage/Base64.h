#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes as text, padded with "=".
namespace Base64 {

std::string Encode(std::string_view bytes);
/// Nothing for text that is not Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Base64
