#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Typed text in letters as a reader counts them: a letter with its accents and vowel signs, an emoji with its
/// modifiers, or a flag, is one (a grapheme cluster), however many characters write it. Every length, limit and cut of
/// typed text goes by these, so that no cut leaves half a letter ("மூ" is one letter of two characters).
namespace Letters {

/// Where each letter of the UTF-8 `text` ends, in bytes, in order; the last is the text's size.
std::vector<size_t> Ends(std::string_view text);

size_t Count(std::string_view text);

/// The first `count` letters of `text`, all of it if it has fewer.
std::string_view First(std::string_view text, size_t count);

}  // namespace Letters
