#pragma once

#include <string>
#include <vector>

#include "content/sound/Signal.h"

/// Registers every "Sounds/<Name>" and "Music/<Name>", and the group "Mixers/Vehicles".
void RegisterSounds();

/// How one mono sound is made.
struct SoundRecipe {
    std::string name;
    Signal::Ends ends;
    float seconds;
    float level;                        ///< the root mean square of a loop, the peak of a single sound
    std::function<void(Signal&)> make;  ///< from silence, at any level
};

std::vector<SoundRecipe> EngineRecipes();
std::vector<SoundRecipe> CarRecipes();
std::vector<SoundRecipe> InterfaceRecipes();
