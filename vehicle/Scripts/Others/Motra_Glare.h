#pragma once

#include "engine/scene/SceneObject.h"

/// What lamps, beacons and flames share.
namespace Motra_Glare {

/// How bright the flare of a lamp that shines along its z is for the main camera: less from afar and from the side.
/// 0 without a camera.
float FlareBrightness(const SceneObject& lamp, float brightness);
/// Eases an intensity at `rate` a second. It does arrive, so that a lamp that is out can be skipped.
void Fade(float& intensity, float target, float rate);

}  // namespace Motra_Glare
