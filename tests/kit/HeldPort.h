#pragma once

#include <cstdint>

/// A free UDP port on every address of this machine, held by a socket that never answers, as another program might.
class HeldPort {
public:
    HeldPort();
    HeldPort(const HeldPort&) = delete;
    ~HeldPort();

    uint16_t Port() const { return port_; }

private:
    int socket_;
    uint16_t port_ = 0;
};
