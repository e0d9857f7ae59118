#pragma once

#include <string>
#include <vector>

/// The regions that the lobby offers, by their place in its list. The first, with an empty code, is the best one.
namespace Ostrel_Regions {

std::vector<std::string> Labels();
/// 0 for an unknown code. Capitals do not matter.
int IndexOf(std::string_view code);
/// Empty for an index outside the list.
std::string CodeAt(int index);

}  // namespace Ostrel_Regions
