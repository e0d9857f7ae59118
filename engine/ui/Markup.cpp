/*
 * Turns tagged text into a flat run of code points that carry their own bold flag and colour, and
 * writes such text. Parse walks the UTF-8 once and hands the body of a possible tag to OpenTags,
 * which holds what is open at that point; the letters after it copy that state. Plain goes through
 * Parse, so both agree on what counts as a tag.
 */
#include "engine/ui/Markup.h"

#include <charconv>

#include "engine/core/Text.h"
#include "engine/ui/Utf8.h"

namespace {

// Bounds the search for ">" in bytes, the ">" included, so that a stray "<" does not scan the rest
// of a long text.
constexpr size_t kLongestTag = 24;

/// Lighter than the pure colours, so that they can be read on a dark panel.
constexpr std::pair<std::string_view, uint32_t> kNamedColors[] = {
    {"white", 0xFFFFFF},  {"black", 0x000000},  {"gray", 0x9AA3B2},   {"grey", 0x9AA3B2}, {"red", 0xFF5A52},
    {"green", 0x4CD97B},  {"lime", 0x8CF03C},   {"blue", 0x5B9BFF},   {"cyan", 0x4DE1F0}, {"yellow", 0xFFE04A},
    {"orange", 0xFFA53A}, {"purple", 0xB780FF}, {"magenta", 0xFF66E0}};

std::optional<Color> ReadColor(std::string_view value) {
    if (value.size() > 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    for (const auto& [name, rgb] : kNamedColors)
        if (value == name) return Color::Hex(rgb);
    if (!value.starts_with('#')) return {};

    uint32_t bits = 0;
    const char* end = value.data() + value.size();
    // Stopping short of the end means a character that is no hex digit. Too many digits get past
    // this and fall to the switch.
    if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return {};
    switch (value.size() - 1) {
        // One hex digit a channel, so 15 is full: "#F80" gives 1, 8/15 and 0.
        case 3: return Color{(bits >> 8) / 15.f, (bits >> 4 & 15) / 15.f, (bits & 15) / 15.f};
        case 6: return Color::Hex(bits);
        case 8: return Color::Hex(bits >> 8, (bits & 255) / 255.f);
        default: return {};
    }
}

struct OpenTags {
    // A count, so that in "<b><b>x</b>y" the y is still bold.
    int bold = 0;
    std::vector<Color> colors;

    /// False if it is not a tag.
    bool Apply(std::string_view tag) {
        if (tag == "b") {
            ++bold;
        } else if (tag == "/b") {
            bold = std::max(bold - 1, 0);
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (const auto color = tag.starts_with("color=") ? ReadColor(tag.substr(6)) : std::nullopt) {
            colors.push_back(*color);
        } else {
            return tag == "i" || tag == "/i";
        }
        return true;
    }
};

}  // namespace

std::vector<Markup::Letter> Markup::Parse(std::string_view text, bool literal) {
    std::vector<Letter> letters;
    letters.reserve(text.size());
    OpenTags open;
    for (size_t at = 0; at < text.size();) {
        const char32_t code = Utf8::Next(text, at);
        const size_t length = code == '<' && !literal ? text.substr(at, kLongestTag).find('>') : text.npos;
        if (length != text.npos) {
            // Lowered because tag and colour names are compared in lower case.
            const std::string tag = Text::Lower(text.substr(at, length));
            const bool applied = open.Apply(tag);
            // "<lt>" is skipped like a tag but goes on to add its "<". An unknown tag moves
            // nothing, so its "<" is added and its body is read as text.
            if (applied || tag == "lt") at += length + 1;
            if (applied) continue;
        }
        letters.push_back({code, open.bold > 0, {}});
        if (!open.colors.empty()) letters.back().color = open.colors.back();
    }
    return letters;
}

std::string Markup::Escape(std::string_view text) { return Text::Replace(text, "<", "<lt>"); }

std::string Markup::Colored(std::string_view text, Color color) {
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    // Alpha is written only below 1, as two more digits.
    const std::string alpha = color.a < 1 ? fmt::format("{:02X}", byte(color.a)) : "";
    return fmt::format("<color=#{:02X}{:02X}{:02X}{}>{}</color>", byte(color.r), byte(color.g), byte(color.b), alpha,
                       text);
}

std::string Markup::Plain(std::string_view text) {
    std::string plain;
    for (const Letter& letter : Parse(text, false)) Utf8::Append(plain, letter.code);
    return plain;
}
