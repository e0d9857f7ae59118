/*
 * Turns numbers and text into each other and edits strings bytewise. Fixed does the rounding for
 * Grouped and for vectors, and Shown uses Grouped for its count of cut bytes. Trim and Split
 * return views, so the text passed to them must outlive the result, while the other editing
 * functions return new strings.
 */
#include "engine/core/Text.h"

#include <charconv>
#include <ctime>

namespace {

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Text::Trim(text);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing must stop exactly at the end, so "12px" gives nothing; the last test turns away
    // "inf" and "nan", which from_chars accepts for floats.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c >= from && c < from + 26) c += to - from;
    return result;
}

}  // namespace

namespace Text {

std::string Fixed(double value, int decimals) {
    std::string text = fmt::format("{:.{}f}", value, decimals);
    // Rounding -0.04 to one decimal gives "-0.0"; with no digit but zeros left, the sign is
    // dropped.
    if (text[0] == '-' && text.find_first_not_of("-0.") == text.npos) text.erase(0, 1);
    return text;
}

std::string Shown(std::string_view text, size_t shown) {
    std::string result;
    size_t at = 0;
    while (at < text.size() && at < shown) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte >= 0x20 && byte < 0x7f) {
            if (byte == '\\' || byte == '\'') result += '\\';
            result += static_cast<char>(byte);
            ++at;
            continue;
        }
        // A whole letter of UTF-8 by its number; a byte that begins none, or a letter cut short, by itself.
        const size_t length = byte >= 0xf0 && byte < 0xf5   ? 4
                              : byte >= 0xe0 && byte < 0xf0 ? 3
                              : byte >= 0xc2 && byte < 0xe0 ? 2
                                                            : 1;
        // The mask keeps the payload of the lead byte, and each later byte adds six bits. For D1
        // 96 that is 0x11, then 0x11 << 6 | 0x16 = 0x456.
        char32_t letter = length == 1 ? byte : byte & (0x7f >> length);
        // Measured against the whole text rather than `shown`, so a letter that starts before the
        // cut is still written whole.
        bool whole = at + length <= text.size();
        for (size_t i = 1; whole && i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            whole = (next & 0xc0) == 0x80;
            letter = letter << 6 | (next & 0x3f);
        }
        if (length > 1 && whole && letter > 0xffff) {
            result += fmt::format("\\U{:08X}", static_cast<uint32_t>(letter));
        } else if (length > 1 && whole) {
            result += fmt::format("\\u{:04X}", static_cast<uint32_t>(letter));
        } else {
            result += byte < 0x80 ? fmt::format("\\u{:04X}", byte) : fmt::format("\\x{:02X}", byte);
        }
        // After a broken letter only one byte is skipped, so the bytes behind it are examined
        // afresh.
        at += length > 1 && whole ? length : 1;
    }
    if (at < text.size()) result += fmt::format("... ({} bytes more)", Grouped(double(text.size() - at)));
    return result;
}

std::string Grouped(double value, int decimals) {
    std::string text = Fixed(value, decimals);
    const size_t firstDigit = text[0] == '-';
    // Works leftward from the point, or from the end if there is none. "-123456" gets one comma at
    // 4 and stops, since 4 is not above firstDigit + 3; otherwise a comma would follow the sign.
    for (size_t at = std::min(text.find('.'), text.size()); at > firstDigit + 3;) text.insert(at -= 3, ",");
    return text;
}

std::string Of(Vec3 value) {
    return fmt::format("({}, {}, {})", Fixed(value.x, 2), Fixed(value.y, 2), Fixed(value.z, 2));
}

std::string LocalTime(const char* pattern) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[128];
    // strftime returns 0 when the result does not fit the buffer, which makes this an empty
    // string.
    return {text, std::strftime(text, sizeof text, pattern, &local)};
}

std::optional<int> ToInt(std::string_view text) { return Parse<int>(text); }
std::optional<float> ToFloat(std::string_view text) { return Parse<float>(text); }

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
    const size_t first = text.find_first_not_of(kSpace);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string Lower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string Upper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::string Replace(std::string_view text, std::string_view part, std::string_view with) {
    std::string result(text);
    // An empty part is found at every position, so the loop below would never end.
    if (part.empty()) return result;
    // Stepping past the inserted text keeps it from being searched again, so replacing "a" with
    // "aa" ends.
    for (size_t at = 0; (at = result.find(part, at)) != result.npos; at += with.size())
        result.replace(at, part.size(), with);
    return result;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        pieces.push_back(text.substr(0, end));
    // What follows the last separator is a piece too, so even an empty text yields one piece.
    pieces.push_back(text);
    return pieces;
}

}  // namespace Text
