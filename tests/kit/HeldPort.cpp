/*
 * Binds a UDP socket to a port that the system picks, and keeps it bound until destruction.
 */
#include "tests/kit/HeldPort.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <stdexcept>

HeldPort::HeldPort() : socket_(socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_ANY)}};
    socklen_t size = sizeof address;
    if (bind(socket_, reinterpret_cast<sockaddr*>(&address), size) != 0) {
        // The destructor does not run when a constructor throws.
        close(socket_);
        throw std::runtime_error("no free port");
    }
    // Port 0 asked for any free one; this reads which was given.
    getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
    port_ = ntohs(address.sin_port);
}

HeldPort::~HeldPort() { close(socket_); }
