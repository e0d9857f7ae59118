/*
 * Runs the enders newest first, taking each off the list before the call because ending a service
 * may change the list.
 */
#include "engine/core/Services.h"

void Services::EndAll() {
    auto& owned = Owned();
    while (!owned.empty()) {
        const auto end = std::move(owned.back());
        owned.pop_back();
        end();
    }
}

std::vector<std::function<void()>>& Services::Owned() {
    static std::vector<std::function<void()>> owned;
    return owned;
}
