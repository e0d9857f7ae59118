#pragma once

#include <list>

#include "tests/kit/Crowd.h"

/// A crowd of 31 members in a room of its own on each of so many addresses, from 127.0.0.2 on unless one is given, of
/// whom 30 each rename themselves 60 times a second: each far within its own share, and together far past their host's.
/// Pump it from the test's loop.
class RenameFlood {
public:
    static constexpr int kMembers = 31, kRenamesPerSecond = 60;

    /// The rooms are named after `rooms`.
    RenameFlood(const NetAddress& server, int addresses, const std::string& host = "",
                const std::string& rooms = "Flood");

    bool IsFull() const;
    /// Sends what is due that many seconds into the flood, if it is given, and takes in what came.
    void Pump(std::optional<double> elapsed = {});
    size_t ClosedCount() const;

private:
    std::list<Crowd> crowds_;
    int renamed_ = 0;
};
