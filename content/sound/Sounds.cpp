/*
 * Registers sounds and music by name, each with a function that makes its samples. Those functions
 * hold their own copies of the recipe or piece, since the lists they come from may be gone by the
 * time they run. Recipes are brought to their level here, while a music piece is mixed down to its
 * own loudness.
 */
#include "content/sound/Sounds.h"

#include "content/sound/Music.h"
#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundGroup.h"
#include "engine/storage/Resources.h"

namespace {

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    constexpr float kLowestHertz = 24, kCeiling = 0.9f;
    Signal signal(recipe.seconds, recipe.ends);
    recipe.make(signal);
    signal.HighPass(kLowestHertz);
    // A loop is limited last because setting its average can push peaks over the ceiling. A single
    // sound is faded first, so that its peak is measured on what the fade leaves.
    if (recipe.ends == Signal::Ends::Loop)
        signal.SetLoudness(recipe.level).Limit(kCeiling);
    else
        signal.Fade(0.0005f, recipe.seconds / 6).SetPeak(recipe.level);
    return signal.Samples();
}

void AddClip(const std::string& folder, const std::string& name, float seconds, int channels, SoundClip::Maker make) {
    const SoundClip::Format format{Signal::FramesIn(seconds), channels, Signal::kRate};
    Resources::Add(folder + name, [=] { return std::make_shared<SoundClip>(name, format, make); });
}

}  // namespace

void RegisterSounds() {
    Resources::Add("Mixers/Vehicles", [] { return std::make_shared<SoundGroup>(); });

    for (const auto& recipes : {EngineRecipes(), CarRecipes(), InterfaceRecipes()})
        for (const SoundRecipe& recipe : recipes)
            AddClip("Sounds/", recipe.name, recipe.seconds, 1, [recipe] { return Synthesise(recipe); });

    for (const MusicPiece& piece : MusicPieces())
        AddClip("Music/", piece.name, piece.metre.Seconds(), 2, [piece] {
            Score score(piece.metre);
            piece.compose(score);
            return score.MixDown(piece.loudness);
        });
}
