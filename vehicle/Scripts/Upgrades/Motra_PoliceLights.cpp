/*
 * Divides game time into beats, flashes on every third one, and fades the lights towards that
 * state each frame.
 */
#include "vehicle/Scripts/Upgrades/Motra_PoliceLights.h"

#include "engine/render/Light.h"
#include "vehicle/Scripts/Others/Motra_Glare.h"

namespace {

constexpr int kBeatsPerSecond = 20, kBeatsPerFlash = 3;
constexpr float kFadeRate = 50;

void Fade(const std::vector<Ref<Light>>& lights, bool lit) {
    for (Light* light : lights)
        if (light) Motra_Glare::Fade(light->intensity, lit ? 1 : 0, kFadeRate);
}

}  // namespace

void Motra_PoliceLights::OnFrame() {
    const auto beat = static_cast<int64_t>(Clock::GameTime() * kBeatsPerSecond);
    // At 1.5 s the beat is 30: divisible by 3, so a flash, and 30 / 20 gives second 1, so it is
    // blue.
    const bool flash = sirenMode == SirenMode::On && beat % kBeatsPerFlash == 0;
    const bool redFlash = flash && beat / kBeatsPerSecond % 2 == 0;
    Fade(redLights, redFlash);
    if (!redFlash) Fade(blueLights, flash);
}
