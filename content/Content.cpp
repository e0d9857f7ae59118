#include "content/Content.h"

#include "engine/scene/Scenes.h"

namespace {

/// The order gives each scene its index.
void RegisterScenes() {
    Scenes::Add("Empty", [] {});
}

}  // namespace

void RegisterContent(const LaunchOptions&) { RegisterScenes(); }

SceneObject* FindPlayer() { return nullptr; }
