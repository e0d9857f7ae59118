/*
 * Cuts the compiler's text for a list of enum values into one name per value, then looks names and
 * values up by position. The names are views into that text, which lives as long as the program.
 */
#include "engine/core/Enum.h"

#include <algorithm>

namespace {

/// The first comma outside brackets, or the end: an enum's scope may be a template or a function.
size_t EndOfEntry(std::string_view list) {
    // Without the depth, a comma inside a scope such as Box<int, 2>::Gear would split one entry in
    // two.
    int depth = 0;
    for (size_t at = 0; at < list.size(); ++at) {
        if (list[at] == '<' || list[at] == '(') ++depth;
        if (list[at] == '>' || list[at] == ')') --depth;
        if (list[at] == ',' && depth == 0) return at;
    }
    return list.size();
}

}  // namespace

// The signature ends in "= {(Gear)-1, Gear::Park, Gear::Drive, (Gear)2, ...}]".
EnumNames::EnumNames(std::string_view signature) {
    signature.remove_suffix(2);
    for (std::string_view rest = signature.substr(signature.rfind("= ")); !rest.empty();) {
        const std::string_view entry = rest.substr(0, EndOfEntry(rest));
        // Drops the comma too; the last entry has none, hence the minimum.
        rest.remove_prefix(std::min(entry.size() + 1, rest.size()));
        // "Gear::Park" has a colon last and gives "Park"; "(Gear)2" has a bracket last and gives
        // an empty name, which keeps the positions aligned.
        const size_t end = entry.find_last_of(":)");
        names_.push_back(end != entry.npos && entry[end] == ':' ? entry.substr(end + 1) : "");
    }
}

std::string_view EnumNames::Name(int value) const {
    // Position 0 stands for -1, so value 2 is at position 3.
    return value >= kFirst && value < kFirst + static_cast<int>(names_.size()) ? names_[value - kFirst] : "";
}

std::optional<int> EnumNames::Value(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    // Unnamed values are stored as empty names, so an empty search would match one of them.
    if (name.empty() || found == names_.end()) return {};
    return static_cast<int>(found - names_.begin()) + kFirst;
}

std::vector<std::string> EnumNames::All() const {
    std::vector<std::string> all;
    for (std::string_view name : names_)
        if (!name.empty()) all.emplace_back(name);
    return all;
}
