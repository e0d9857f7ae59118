#pragma once

#include <atomic>
#include <thread>

#include "online/server/RoomServer.h"

/// A room server inside this process, running for as long as this lives.
class ServerThread {
public:
    /// Throws std::runtime_error if it cannot listen there.
    explicit ServerThread(RoomServer::Settings settings)
        : server_(std::move(settings)), thread_([this] { server_.Run([this] { return stopping_.load(); }); }) {}
    ~ServerThread() {
        stopping_ = true;
        thread_.join();
    }

    NetAddress Address() const { return server_.Address(); }

private:
    RoomServer server_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};
