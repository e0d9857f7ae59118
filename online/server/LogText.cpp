#include "online/server/LogText.h"

#include <fmt/format.h>

#include "online/protocol/Protocol.h"

std::string LogText(std::string_view text) {
    // Enough to tell names and rooms apart; a byte that is not text takes six letters escaped.
    constexpr size_t kShown = 32;
    std::string shown(text.substr(0, kShown + 1));
    Protocol::CutText(shown, kShown);
    const size_t more = text.size() - shown.size();
    return more == 0 ? fmt::format("{:?}", shown) : fmt::format("{:?}... ({} bytes more)", shown, more);
}
