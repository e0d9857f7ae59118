/*
 * Converts between UTF-8 bytes and code points, one character at a time through Next and Append;
 * malformed input becomes U+FFFD instead of an error.
 */
#include "engine/ui/Utf8.h"

#include <bit>

// `at` must be inside the text. A bad sequence moves it by one byte only, so decoding resumes at
// the following byte.
char32_t Utf8::Next(std::string_view text, size_t& at) {
    constexpr char32_t kBad = 0xFFFD, kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto first = static_cast<unsigned char>(text[at++]);
    const size_t length = std::countl_one(first);
    if (length == 0) return first;
    if (length == 1 || length > 4 || at + length - 1 > text.size()) return kBad;

    char32_t code = first & (0x7F >> length);
    for (const char byte : text.substr(at, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kBad;
        code = code << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms, such as C0 80, which gives 0 where two bytes must give at least
    // 0x80, and also surrogates.
    if (code < kLeastOfLength[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kBad;
    at += length - 1;
    return code;
}

void Utf8::Append(std::string& text, char32_t code) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The cast keeps the low byte of the shifted marker: U+20AC has two following bytes, so E0 | 2
    // gives E2, then 82 and AC.
    text += static_cast<char>(following ? 0xFF80 >> following | code >> 6 * following : code);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string codes;
    for (size_t at = 0; at < text.size();) codes += Next(text, at);
    return codes;
}

std::string Utf8::Encode(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) Append(bytes, code);
    return bytes;
}
