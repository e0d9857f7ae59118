/*
 * Runs once per late frame for one bar. The distance to the main camera sets alpha and scale, and
 * the slider's value sets the colour. At zero alpha the canvas is switched off and the rest is
 * skipped.
 */
#include "content/indicators/HealthBarLook.h"

#include "content/ui/Kit.h"
#include "engine/render/Camera.h"
#include "game/Scripts/Misc/UIComponents/Ostrel_HealthBar.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/NetView.h"

namespace {

constexpr float kNearest = 3, kFarthest = 75, kFade = 15;  // m
constexpr float kTrueSizeUpTo = 14;                        ///< m; further off it grows, so as to stay readable

// A player's car without a net view counts as one's own and gets no bar.
bool IsSomebodyElses(const AOstrel_Vehicle* vehicle) {
    return vehicle && (!vehicle->As<Ostrel_Player>() || (vehicle->NetViewComp() && !vehicle->NetViewComp()->IsMine()));
}

// Both branches give the accent colour at 0.5, so the colour never jumps there.
Color ColorAt(float share) {
    return share > 0.5f ? Lerp(Theme::accent, Theme::good, InverseLerp(0.5f, 0.8f, share))
                        : Lerp(Theme::danger, Theme::accent, InverseLerp(0.2f, 0.5f, share));
}

}  // namespace

void HealthBarLook::OnLateFrame() {
    const Camera* camera = IsSomebodyElses(bar->Vehicle()) ? Camera::Main() : nullptr;
    // Without a camera, kFarthest makes the first fade factor zero, which hides the bar.
    const float distance = camera ? Distance(camera->Object().Position(), Object().Position()) : kFarthest;
    group->alpha = InverseLerp(kFarthest, kFarthest - kFade, distance) * InverseLerp(kNearest, 2 * kNearest, distance);
    canvas->Object().SetActive(group->alpha > 0);
    if (group->alpha <= 0) return;
    fill->color = ColorAt(bar->DamageSlider()->Value());
    // At 56 m the scale is 4 to the power 0.65, about 2.5, so the bar still shrinks on screen, but
    // slowly.
    Object().SetLocalScale(Vec3(std::pow(std::max(distance / kTrueSizeUpTo, 1.f), 0.65f)));
}
