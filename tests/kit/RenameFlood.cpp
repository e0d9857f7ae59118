/*
 * Holds one crowd per address, each in its own room; a pump first sends the renames now due, then
 * lets the crowds work.
 */
#include "tests/kit/RenameFlood.h"

#include <fmt/format.h>

RenameFlood::RenameFlood(const NetAddress& server, int addresses, const std::string& host, const std::string& rooms) {
    for (int n = 0; n < addresses; ++n)
        crowds_.emplace_back(server, NetAddress{host.empty() ? fmt::format("127.0.0.{}", n + 2) : host, 0},
                             fmt::format("{} {}", rooms, n + 1), kMembers);
}

bool RenameFlood::IsFull() const { return std::ranges::all_of(crowds_, &Crowd::IsFull); }

void RenameFlood::Pump(std::optional<double> elapsed) {
    // Catches up by count: at 0.5 s it runs until renamed_ is 30, however rarely it is pumped.
    // Within a round no two members of a crowd ask for the same name.
    for (; elapsed && renamed_ < kRenamesPerSecond * *elapsed; ++renamed_)
        for (Crowd& crowd : crowds_)
            for (int member = 1; member < kMembers; ++member)
                crowd.Send(member, Wire::Rename{Crowd::Name((member + renamed_) % kMembers)});
    for (Crowd& crowd : crowds_) crowd.Pump();
}

size_t RenameFlood::ClosedCount() const {
    size_t closed = 0;
    for (const Crowd& crowd : crowds_) closed += crowd.ClosedCount();
    return closed;
}
