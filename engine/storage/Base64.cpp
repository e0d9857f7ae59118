/*
 * Converts between bytes and Base64 text through a bit buffer that takes in 8 bits and gives out
 * 6, or the reverse.
 */
#include "engine/storage/Base64.h"

namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    unsigned bits = 0, count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (count += 8; count >= 6; count -= 6) text += kDigits[bits >> (count - 6) & 63];
    }
    // The byte 0x4D gives digit 19, "T", and leaves the bits 01; shifted by 4 they make 16, "Q",
    // and padding completes "TQ==".
    if (count > 0) text += kDigits[bits << (6 - count) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) return {};
    // At most two "=" are removed; a third is not among the digits and fails the search below.
    for (int i = 0; i < 2 && text.ends_with('='); ++i) text.remove_suffix(1);
    std::string bytes;
    unsigned bits = 0, count = 0;
    for (const char letter : text) {
        const size_t digit = kDigits.find(letter);
        if (digit == std::string_view::npos) return {};
        bits = bits << 6 | digit;
        count += 6;
        if (count >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    }
    return bytes;
}
