#pragma once

#include "engine/scene/SceneObject.h"

/// The motion that the poppers share.
namespace Ostrel_UI_Pop {

/// The share of the way that a value settles in this frame.
inline float Share() { return 5 * Clock::RealFrameTime(); }
inline void Settle(SceneObject& object, Vec3 scale) { object.SetLocalScale(Lerp(object.LocalScale(), scale, Share())); }

/// Swells an object beyond `scale`, and lets it settle there over some game seconds.
inline Routine Play(Ref<SceneObject> object, Vec3 scale, float swell, float seconds) {
    if (object) object->SetLocalScale(scale * swell);
    for (; object && seconds > 0; seconds -= Clock::FrameTime()) {
        Settle(*object, scale);
        co_await NextFrame();
    }
    if (object) object->SetLocalScale(scale);
}

}  // namespace Ostrel_UI_Pop
