#include "engine/core/Enum.h"

#include "engine/core/Text.h"

// The signature ends in "= {(Gear)-1, Gear::Park, Gear::Drive, (Gear)2, ...}]".
EnumNames::EnumNames(std::string_view signature) {
    signature.remove_suffix(2);
    for (std::string_view entry : Text::Split(signature.substr(signature.rfind("= ")), ',')) {
        const size_t end = entry.find_last_of(":)");
        names_.push_back(end != entry.npos && entry[end] == ':' ? entry.substr(end + 1) : "");
    }
}

std::string_view EnumNames::Name(int value) const {
    return value >= kFirst && value < kFirst + static_cast<int>(names_.size()) ? names_[value - kFirst] : "";
}

std::optional<int> EnumNames::Value(std::string_view name) const {
    const auto found = std::ranges::find(names_, name);
    if (name.empty() || found == names_.end()) return {};
    return static_cast<int>(found - names_.begin()) + kFirst;
}

std::vector<std::string> EnumNames::All() const {
    std::vector<std::string> all;
    for (std::string_view name : names_)
        if (!name.empty()) all.emplace_back(name);
    return all;
}
