#pragma once

/// Hands the stored graphics options to the renderer.
namespace Ostrel_GraphicsOptions {

/// The quality level suits a device, not a player, so it is a preference and not in the save record.
inline constexpr const char* kQualityLevelKey = "Ostrel_QualityLevel";
inline constexpr float kShortestDrawDistance = 100;  ///< m, whatever the save file says

/// To the renderer and to the cameras that exist now.
void Apply();
/// Stores the level, 0..3, and switches to it.
void SetQualityLevel(int level);

}  // namespace Ostrel_GraphicsOptions
