#pragma once

#include <cstdint>

#include "tests/kit/FieldWalk.h"

namespace FieldWalk {

/// Street networks made from the city's layout as its file holds it, each by one to three changes of its shape:
/// a street added between points of others or into a dead end, one removed, one cut in two (under its own name or
/// another), one joined on to a point of another, a point moved off its junction or a junction moved with all its
/// streets. Each is a case of the whole `streets` list, which the player drives along from a place beside the
/// change. The same seed gives the same networks.
std::vector<Case> RandomNetworks(uint64_t seed, size_t count);

}  // namespace FieldWalk
