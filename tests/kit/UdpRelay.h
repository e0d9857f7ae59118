#pragma once

#include <chrono>

#include "online/client/BadLink.h"
#include "online/protocol/NetAddress.h"

/// Passes one client's datagrams to a server and back: late, not always, not at all, or all at once after a stall.
class UdpRelay {
public:
    explicit UdpRelay(const NetAddress& server);
    UdpRelay(const UdpRelay&) = delete;
    ~UdpRelay();

    NetAddress Address() const { return {.port = port_}; }
    void Pump();

    LinkTrouble trouble;                            ///< each way
    bool stalled = false;                           ///< while set, everything waits, each way, and then goes at once
    size_t stalledDatagrams = 0, stalledBytes = 0;  ///< from the client, that a stall has held so far

private:
    struct Datagram {
        Bytes bytes;
        uint16_t to;
        std::chrono::steady_clock::time_point due;
    };

    int socket_;
    uint16_t port_ = 0, serverPort_, clientPort_ = 0;
    std::deque<Datagram> onTheWay_;
    std::minstd_rand random_;
};
