#pragma once

#include <span>

/// The code points that the game's typeface draws, in both its weights. The build reads them from the font files that
/// it puts beside the programs, so that what a name may hold is what the game can show.
namespace DrawnLetters {

struct Range {
    char32_t first, last;  ///< both drawn
};

/// In order, apart from each other.
std::span<const Range> Ranges();

}  // namespace DrawnLetters
