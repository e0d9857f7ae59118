#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

/// The tags of labels: <b>, <i> (shown upright), <color=#RGB, #RRGGBB, #RRGGBBAA or a name>, their closing tags, and
/// <lt> for a "<". Anything else in angle brackets is ordinary text; a closing tag too many is dropped.
namespace Markup {

struct Letter {
    char32_t code;
    bool bold;
    std::optional<Color> color;
};

/// Bytes that are not UTF-8 become U+FFFD.
std::vector<Letter> Parse(std::string_view text, bool literal);
/// Text from outside (a player's name, a chat line), made safe to put between tags.
std::string Escape(std::string_view text);
/// `text` between colour tags.
std::string Colored(std::string_view text, Color color);
/// What a reader sees of it.
std::string Plain(std::string_view text);

}  // namespace Markup
