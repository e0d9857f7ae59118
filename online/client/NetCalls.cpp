/*
 * Decides whether a call's sender may make it, by role or by the actor numbers among its
 * arguments.
 */
#include "online/client/NetCalls.h"

#include "online/client/Network.h"

bool SenderRule::Allows(const NetMessageInfo& info, const NetValues& arguments) const {
    if (anyone || (master && info.fromMaster) || (owner && info.fromOwner)) return true;
    for (size_t i = 0; i < std::min(arguments.size(), Protocol::kMaxArguments); ++i) {
        const int* actor = std::get_if<int>(&arguments[i]);
        // Bit i stands for argument i: a mask of 4 picks the third.
        if (actor && (actorArguments >> i & 1) && *actor == info.sender) return true;
        // An actor who is no longer found may be named by whoever sends.
        if (actor && (departedArguments >> i & 1) && !Net().FindPlayer(*actor)) return true;
    }
    return false;
}
