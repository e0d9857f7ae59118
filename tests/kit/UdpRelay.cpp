/*
 * Relays between one client and a server on loopback through a single socket that never blocks.
 * Nothing moves but in Pump, which first queues what has arrived and then sends on what is due.
 */
#include "tests/kit/UdpRelay.h"

#include <arpa/inet.h>
#include <unistd.h>

namespace {

sockaddr_in Loopback(uint16_t port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

}  // namespace

UdpRelay::UdpRelay(const NetAddress& server)
    : socket_(socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK, 0)), serverPort_(server.port) {
    // Port 0 lets the system choose a free one, which getsockname then reads back for Address.
    sockaddr_in address = Loopback(0);
    socklen_t size = sizeof address;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0) throw std::runtime_error("no free port");
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
}

UdpRelay::~UdpRelay() { close(socket_); }

void UdpRelay::Pump() {
    const auto now = std::chrono::steady_clock::now();
    uint8_t buffer[4096];
    sockaddr_in from{};
    socklen_t size = sizeof from;
    for (ssize_t got;
         (got = recvfrom(socket_, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &size)) > 0;) {
        // The port alone tells the two sides apart, and the client's is learned from what it
        // sends.
        const bool fromServer = ntohs(from.sin_port) == serverPort_;
        if (!fromServer) clientPort_ = ntohs(from.sin_port);
        // Loss is drawn first, so a lost datagram never counts as stalled.
        if (static_cast<int>(random_() % 100) < trouble.lossPercent) continue;
        if (stalled && !fromServer) {
            ++stalledDatagrams;
            stalledBytes += got;
        }
        onTheWay_.push_back({Bytes(buffer, buffer + got), fromServer ? clientPort_ : serverPort_,
                             now + std::chrono::milliseconds(trouble.lagMs)});
    }
    // Only the front is looked at, so order is kept even if the lag is lowered meanwhile.
    for (; !stalled && !onTheWay_.empty() && onTheWay_.front().due <= now; onTheWay_.pop_front()) {
        const Datagram& datagram = onTheWay_.front();
        const sockaddr_in to = Loopback(datagram.to);
        sendto(socket_, datagram.bytes.data(), datagram.bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
               sizeof to);
    }
}
