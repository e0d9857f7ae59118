/*
 * Parses a server address, giving nothing unless the whole text fits.
 */
#include "online/protocol/NetAddress.h"

#include <charconv>

std::optional<NetAddress> NetAddress::Parse(std::string_view text) {
    const size_t colon = text.find(':');
    NetAddress address{.host = std::string(text.substr(0, colon))};
    if (address.host.empty()) return std::nullopt;
    if (colon == text.npos) return address;

    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data() + colon + 1, end, address.port);
    // `from_chars` stops at the first non-digit, so "host:80x" fails on `stop`, and 70000 fails as
    // too large for the port's type.
    if (error != std::errc() || stop != end || address.port == 0) return std::nullopt;
    return address;
}
