/*
 * Pairs the names of the camera templates with their builders and puts the cameras of a driving
 * scene in place. A builder gets the root of the object being made and adds components and
 * children to it. AddDrivingCamera reaches three of the cameras through the vehicle settings
 * rather than by name, so those settings must already hold their templates when it runs.
 */
#include "content/vehicles/CameraRig.h"

#include "engine/audio/SoundListener.h"
#include "engine/render/Camera.h"
#include "engine/render/PostVolume.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Camera/Motra_FOVForCinematicCamera.h"
#include "vehicle/Scripts/Camera/Motra_FixedCamera.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_Exterior_Cameras.h"

namespace {

void BuildCinematicMount(SceneObject& root) {
    // The pivot, not the root, carries the framing: 2.6 to the side and 1.2 up, tipped by 2.5
    // degrees and turned by 15.
    root.Add<Motra_CinematicCamera>().Pivot().SetLocalPose({{2.6f, 1.2f, 0}, FromEuler(2.5f, -15, 0)});
    root.Add<Motra_FOVForCinematicCamera>();
}

}  // namespace

void RegisterCameras() {
    Template::Register("Cameras/Motra_Camera", BuildCameraRig);
    Template::Register("Cameras/HoodCamera", [](SceneObject& root) { root.Add<Motra_HoodCamera>(); });
    Template::Register("Cameras/WheelCamera", [](SceneObject& root) { root.Add<Motra_WheelCamera>(); });
    Template::Register("Cameras/FixedCamera", [](SceneObject& root) { root.Add<Motra_FixedCamera>(); });
    Template::Register("Cameras/CinematicCamera", BuildCinematicMount);
}

void BuildCameraRig(SceneObject& root) {
    // The eye hangs two levels below the root, so the pivot can turn or shift the view without
    // changing the root's own pose. Camera, post volume and listener share this one object, so
    // sound is heard from where the picture is taken.
    SceneObject& eye = root.AddChild("Pivot").AddChild("Camera");
    auto& camera = eye.Add<Camera>();
    camera.nearClip = 0.2f;
    camera.farClip = 1200;
    camera.antialiasing = Antialiasing::Fast;
    eye.Add<PostVolume>();
    eye.Add<SoundListener>();

    auto& rig = root.Add<Motra_Camera>();
    rig.TPSMinimumFOV = 52;
    rig.TPSMaximumFOV = 70;
    rig.hoodCameraFOV = 68;
    rig.TPSPitch = 6.5f;
    rig.TPSOffset = {0, 0, -0.2f};
    rig.TPSRotationDamping = 0.8f;
    rig.TPSTiltMultiplier = 0.4f;
    rig.TPSDynamic = true;
    rig.useLookAxisToo = true;
    rig.orbitXSpeed = rig.orbitYSpeed = 220;
}

SceneObject& AddDrivingCamera() {
    // The manager is fetched before any camera is made. Of the two moves to the front the rig's
    // comes later, so the rig ends up ahead of the manager.
    Scenes::PutFirst(Motra_SceneManager::Instance().Object());
    const Motra_Settings& settings = Motra_GenericComponent::MotraSettings();
    settings.MotraFixedCamera->Instantiate();
    settings.MotraCinematicCamera->Instantiate();
    SceneObject& rig = settings.MotraMainCamera->Instantiate();
    Scenes::PutFirst(rig);
    return rig;
}
