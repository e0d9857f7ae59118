#include "content/Content.h"

#include "content/city/City.h"
#include "content/sound/Sounds.h"
#include "engine/scene/Scenes.h"

namespace {

/// The order gives each scene its index.
void RegisterScenes() {
    Scenes::Add("Empty", [] {});
}

}  // namespace

void RegisterContent(const LaunchOptions&) {
    RegisterSounds();
    RegisterCity();
    RegisterScenes();
}

SceneObject* FindPlayer() { return nullptr; }
