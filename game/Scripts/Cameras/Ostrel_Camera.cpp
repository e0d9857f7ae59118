/*
 * Each frame, points an arrow at the current mission's target and fits the near clip plane to the
 * camera mode. The arrow is made from the template in the settings when first needed, as a child
 * of the rig's camera, and is hidden while the player has no target. Both the rig and the arrow
 * are cached after lookup.
 */
#include "game/Scripts/Cameras/Ostrel_Camera.h"

#include "engine/render/Camera.h"
#include "engine/scene/Template.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Base/AOstrel_Mission.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Misc/UIComponents/Ostrel_ArrowIndicator.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"

namespace {

/// Zero while the player has nowhere to drive to, or cannot drive.
Vec3 PlayersTarget() {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    const bool driving = game && game->player && game->player->CanControl() && game->player->OnMission();
    return driving && game->currentMission ? game->currentMission->currentTarget : Vec3();
}

}  // namespace

Motra_Camera* Ostrel_Camera::MotraCamera() const {
    return Cached(motraCamera_, [this] { return Object().Get<Motra_Camera>(); });
}

Camera* Ostrel_Camera::ActualCamera() const { return MotraCamera() ? MotraCamera()->actualCamera.Get() : nullptr; }

Ostrel_ArrowIndicator* Ostrel_Camera::ArrowIndicator() {
    return Cached(arrowIndicator_, [this] { return CreateArrow(); });
}

Ostrel_ArrowIndicator* Ostrel_Camera::CreateArrow() {
    const Ostrel_Settings* settings = Ostrel_Settings::Instance();
    if (!settings || !settings->arrowForPlayer) return nullptr;
    // Inactive cameras are searched too, so the arrow can be made while the camera is switched
    // off.
    Camera* camera = Object().GetInChildren<Camera>(Search::InactiveToo);
    if (!camera) {
        Ostrel::DebugLogError(
            Object(), "Ostrel_Camera: No Camera component found in children! Arrow indicator cannot be created.");
        return nullptr;
    }
    auto* arrow = settings->arrowForPlayer->Instantiate({.parent = &camera->Object()}).Get<Ostrel_ArrowIndicator>();
    if (arrow) arrow->root = &camera->Object();
    return arrow;
}

void Ostrel_Camera::OnFrame() {
    Indicator();
    UpdateNearClipPlane();
}

// The extra offset grows from none at a field of view of 40 to one unit backwards at 60; a view of
// 50 gives half a unit.
void Ostrel_Camera::Indicator() {
    const Ostrel_Settings* settings = Ostrel_Settings::Instance();
    // The setting is tested first, so no arrow is created while it is off.
    Ostrel_ArrowIndicator* arrow = settings && settings->showArrowIndicator ? ArrowIndicator() : nullptr;
    if (!arrow) return;

    const Vec3 target = PlayersTarget();
    arrow->Object().SetActive(Ostrel_ArrowIndicator::IsTarget(target));
    // A hidden arrow also drops its target, so it does not keep pointing at an old one.
    if (!arrow->Object().IsActiveSelf()) return arrow->CleanTarget();
    arrow->SetTarget(target);
    // It comes closer as the view widens, and so keeps its size.
    if (MotraCamera()) arrow->extraOffset = -kForward * InverseLerp(40, 60, MotraCamera()->targetFieldOfView);
}

void Ostrel_Camera::UpdateNearClipPlane() {
    using enum Motra_Camera::CameraMode;
    // Anything nearer than this plane is not drawn, so the FPS and WHEEL modes use the smaller
    // distance to keep close car parts visible. A camera found here implies that the rig exists.
    if (Camera* camera = ActualCamera())
        camera->nearClip = MotraCamera()->cameraMode == FPS || MotraCamera()->cameraMode == WHEEL ? 0.1f : 0.3f;
}
