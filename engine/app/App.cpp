/*
 * Prepares one run of the game from its launch options. The constructor sets the folders, the
 * random source and the screen size; `Start` then registers the content, loads the data, applies
 * the overrides and opens the first scene, and stops at the first failure. Overrides need loaded
 * data to change, and the scene must come after them to be built from the changed values.
 */
#include "engine/app/App.h"

#include <random>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/storage/Resources.h"

App::App(GameDefinition game, LaunchOptions options) : game_(game), options_(std::move(options)) {
    Files::SetDataFolder(options_.dataFolder);
    if (!options_.assetFolder.empty()) Files::SetAssetFolder(options_.assetFolder);
    // This reads `options_`, since the parameter has been moved from. A given seed, even 0, makes
    // the random sequence repeatable.
    Random() = RandomSource(options_.seed ? *options_.seed : std::random_device()());
    Screen::SetSize(options_.width, options_.height);
}

Status App::Start() {
    game_.registerContent(options_);
    if (Status loaded = Resources::LoadAllData(); !loaded) return loaded;
    for (const std::string& assignment : options_.overrides)
        if (const Status applied = Resources::Override(assignment); !applied) return Fail("--set: {}", applied.Error());

    const Result<int> scene = FirstScene();
    if (scene) Scenes::LoadNow(*scene);
    return scene;
}

Result<int> App::FirstScene() const {
    // A number is tried first, so "1" means the scene at index 1 even if a scene had that name.
    const int index = Text::ToInt(options_.scene).value_or(Scenes::IndexOf(options_.scene));
    if (index >= 0 && index < Scenes::Count()) return index;

    std::vector<std::string> known;
    for (int i = 0; i < Scenes::Count(); ++i) known.push_back(fmt::format("{} {}", i, Scenes::NameOf(i)));
    return Fail("--scene: unknown scene '{}' (there are: {})", options_.scene, fmt::join(known, ", "));
}
