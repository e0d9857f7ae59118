/*
 * Copies the graphics options of the loaded save record, and the quality level from the
 * preferences, into the renderer, the cameras and the post volumes. Apply does it all in one pass
 * and can be repeated at will, since it sets values and accumulates nothing.
 */
#include "game/Scripts/Save/Ostrel_GraphicsOptions.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PostVolume.h"
#include "engine/storage/Preferences.h"
#include "game/Scripts/Managers/Ostrel_SceneManager.h"
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"

namespace Ostrel_GraphicsOptions {
namespace {

// Each step doubles the side: 2 gives 256 << 2 = 1024. Other values fall back to 1024 too, so a
// bad number in the save file never reaches the shift.
int ShadowMapSize(int resolution) { return resolution >= 0 && resolution <= 3 ? 256 << resolution : 1024; }

Antialiasing AntialiasingOf(int mode) {
    return mode == 2 ? Antialiasing::Fine : mode == 1 ? Antialiasing::Fast : Antialiasing::None;
}

void ApplyToRenderer(const Ostrel_SaveData& options) {
    Graphics& graphics = Graphics::Current();
    // With no level stored, that of a newly made Graphics counts, not the one in force now.
    const int level = Preferences::GetInt(kQualityLevelKey, Graphics().qualityLevel);
    graphics.qualityLevel = ClampInt(level, 0, Graphics::kQualityLevels - 1);
    graphics.shadowMapSize = ShadowMapSize(options.shadowResolution);
    graphics.softShadows = options.softShadows;
    graphics.maxLights = ClampInt(options.maxRealtimeLights, 0, Graphics::kMostLights);
    graphics.ambientOcclusion = options.imageEffects;
}

void ApplyToCameras(const Ostrel_SaveData& options) {
    // Inactive cameras are included, so that one switched on later already has the options.
    for (Camera* camera : Scenes::FindAll<Camera>(Search::InactiveToo)) {
        if (camera->target) continue;  // the minimap would pay for shadows that it does not show
        camera->shadows = options.shadows;
        camera->antialiasing = AntialiasingOf(options.antialiasingMode);
    }
    for (PostVolume* volume : Scenes::FindAll<PostVolume>(Search::InactiveToo))
        volume->SetEnabled(options.imageEffects);
}

/// Null in the garage.
Camera* DrivingCamera() {
    const auto* registry = FirstInScene<Ostrel_SceneManager>();
    return registry && registry->levelType == Ostrel_SceneManager::LevelType::Gameplay ? Camera::Main() : nullptr;
}

}  // namespace

void Apply() {
    const Ostrel_SaveData& options = Ostrel_SaveGameManager::LoadedData();
    ApplyToRenderer(options);
    ApplyToCameras(options);
    if (Camera* camera = DrivingCamera()) camera->farClip = std::max(options.drawDistance, kShortestDrawDistance);
}

void SetQualityLevel(int level) {
    // Stored before Apply, which reads it back from the preferences and clamps it there.
    Preferences::SetInt(kQualityLevelKey, level);
    Apply();
}

}  // namespace Ostrel_GraphicsOptions
