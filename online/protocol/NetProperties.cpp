/*
 * Merges, matches, selects and weighs sets of typed properties.
 */
#include "online/protocol/NetProperties.h"

#include <algorithm>

// Keys that `changes` does not name stay as they are, so merging cannot remove one.
void NetProperties::Merge(const NetProperties& changes) {
    for (const auto& [key, value] : changes) insert_or_assign(key, value);
}

bool NetProperties::Includes(const NetProperties& wanted) const {
    return std::ranges::all_of(wanted, [this](const auto& entry) {
        const auto found = find(entry.first);
        return found != end() && found->second == entry.second;
    });
}

NetProperties NetProperties::Only(const std::vector<std::string>& keys) const {
    NetProperties chosen;
    for (const std::string& key : keys)
        if (const auto found = find(key); found != end()) chosen.insert(*found);
    return chosen;
}

// The fixed part counts for small entries too: {"scene", 1} weighs 32 + 5 + 4 = 41 with a
// four-byte int.
size_t NetProperties::Weight() const {
    constexpr size_t kPerEntry = 32;
    size_t weight = 0;
    for (const auto& [key, value] : *this) weight += kPerEntry + key.size() + WeightOf(value);
    return weight;
}
