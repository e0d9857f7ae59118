#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/protocol/Protocol.h"

struct NetAddress {
    std::string host = "127.0.0.1";  ///< a name or an IPv4 address
    uint16_t port = Protocol::kDefaultPort;

    /// From "HOST:PORT", or "HOST" with the default port.
    static std::optional<NetAddress> Parse(std::string_view text);
    std::string Text() const { return host + ":" + std::to_string(port); }
};
