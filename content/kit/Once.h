#pragma once

#include <map>
#include <string>

#include "engine/core/Services.h"

/// Makes a mesh, material or the like on the first call from one place in the code with one key, and then shares it.
template <class Make>
const auto& Once(const std::string& key, Make make) {
    // Each lambda has a type of its own, and so each caller a table of its own.
    struct Made : std::map<std::string, decltype(make())> {};
    Made& made = Service<Made>();
    const auto found = made.find(key);
    return found != made.end() ? found->second : made.emplace(key, make()).first->second;
}

template <class Make>
const auto& Once(Make make) {
    return Once("", make);
}
