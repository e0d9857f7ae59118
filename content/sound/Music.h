/*
 * Pairs the name, metre and loudness of a piece with the function that writes it.
 */
#pragma once

#include <string>
#include <vector>

#include "content/sound/Score.h"

struct MusicPiece {
    std::string name;
    Score::Metre metre;
    float loudness;  ///< root mean square
    void (*compose)(Score&);
};

std::vector<MusicPiece> MusicPieces();
