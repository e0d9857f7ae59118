#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

/// Reads the character at `at` and moves past it. A bad sequence gives U+FFFD and skips one byte.
char32_t Next(std::string_view text, size_t& at);
void Append(std::string& text, char32_t code);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace Utf8
