/*
 * Maps region codes to list positions and back through one fixed table. Labels, IndexOf and CodeAt
 * share its order, so a position picked from Labels can go straight to CodeAt.
 */
#include "game/Scripts/UI/Ostrel_Regions.h"

#include "engine/core/Text.h"

namespace Ostrel_Regions {
namespace {

struct Region {
    std::string_view code, label;
};

// Codes must be lower case here, since IndexOf lowers only its argument.
constexpr Region kRegions[] = {{"", "Best Region (Auto)"}, {"us", "US - USA East"},      {"eu", "EU - Europe"},
                               {"asia", "Asia"},           {"jp", "JP - Japan"},         {"au", "AU - Australia"},
                               {"usw", "USW - USA West"},  {"sa", "SA - South America"}, {"cae", "CAE - Canada East"},
                               {"in", "IN - India"},       {"kr", "KR - South Korea"},   {"tr", "TR - Turkey"},
                               {"ru", "RU - Russia"}};

}  // namespace

std::vector<std::string> Labels() {
    std::vector<std::string> labels;
    for (const Region& region : kRegions) labels.emplace_back(region.label);
    return labels;
}

int IndexOf(std::string_view code) {
    const auto found = std::ranges::find(kRegions, Text::Lower(code), &Region::code);
    // "EU" is looked up as "eu" and gives 2; a code that is not found gives 0.
    return found == std::end(kRegions) ? 0 : found - kRegions;
}

std::string CodeAt(int index) {
    // With 13 entries, 12 gives "ru", while -1 and 13 fall back to entry 0.
    return std::string(kRegions[index > 0 && index < std::ssize(kRegions) ? index : 0].code);
}

}  // namespace Ostrel_Regions
