/*
 * Holds the package-wide settings as one asset: timing, handling presets, input, layer names,
 * lights, and the templates, sounds and materials that vehicles are built from. The values written
 * here are defaults, which the loaded asset replaces; if that asset is missing, the run-time copy
 * is made of these alone. Only the preset lookup has logic, and it ties the override switch, the
 * index and the preset list together.
 */
#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/audio/SoundGroup.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"
#include "vehicle/Data/Motra_BehaviorType.h"
#include "vehicle/Data/Motra_LightSetupData.h"

namespace Motra_Version {
inline constexpr std::string_view version = "V1.91.1";
}

/// The settings of the vehicle package. Components read and change the copy in `Motra_RuntimeSettings`.
struct Motra_Settings : Asset {
    using BehaviorType = Motra_BehaviorType;
    enum class MobileController { TouchScreen, Gyro, SteeringWheel, Joystick };

    // Gives the asset itself, from which the run-time copy is made; a change to that copy does not
    // come back here.
    static Shared<Motra_Settings> Instance() { return Resources::Load<Motra_Settings>("Motra_Settings"); }

    /// Null while presets are off, and for an index that names none.
    const BehaviorType* SelectedBehaviorType() const {
        // A negative index turns into a huge unsigned number, so the one size test rejects it too:
        // with three presets, -1 and 3 both give null.
        const auto index = static_cast<size_t>(behaviorSelectedIndex);
        // The pointer leads into the list, so it must not be kept while presets are added or
        // removed.
        return overrideBehavior && index < behaviorTypes.size() ? &behaviorTypes[index] : nullptr;
    }

    bool multithreading = true;
    bool overrideFPS = true, overrideFixedTimeStep = true;
    // 0.02 s makes 50 physics steps a second, so at 120 frames a second many frames pass without a
    // step.
    float fixedTimeStep = 0.02f;   ///< s
    // 6 rad/s is a little less than one full turn a second.
    float maxAngularVelocity = 6;  ///< rad/s; for the builders of vehicles
    int maxFPS = 120;

    bool overrideBehavior = true;  ///< the selected preset is applied to every vehicle
    int behaviorSelectedIndex = 0;
    // Empty by default, so without an asset no preset is selected even though the override is on.
    std::vector<BehaviorType> behaviorTypes;
    bool useFixedWheelColliders = true;  ///< wheels take their mass from the body's, and are finely sub-stepped
    bool autoReset = true;               ///< for the builders of vehicles

    bool useTelemetry = false;
    bool useInputDebugger = false;  ///< every switch that the driver works shows a line of text
    bool useMPH = false;
    bool autoSaveLoadInputRebind = true;
    MobileController mobileController = MobileController::TouchScreen;
    // The run-time copy turns this on when it is made on a touch device, so false here does not
    // keep it off there.
    bool mobileControllerEnabled = false;
    float gyroSensitivity = 2.5f;

    bool setLayers = true;
    std::string MotraLayer = "Motra_Vehicle", MotraWheelColliderLayer = "Motra_WheelCollider";
    std::string MotraDetachablePartLayer = "Motra_DetachablePart", MotraPropLayer = "Motra_Prop";
    std::string MotraObstacleLayer = "Motra_Obstacle";

    // Vertex lights are worked out per vertex, which costs less than per pixel but looks coarser.
    // Each kind of light has its own switch, and by default only the head lights are left out.
    bool useHeadLightsAsVertexLights = false, useBrakeLightsAsVertexLights = true;
    bool useReverseLightsAsVertexLights = true, useIndicatorLightsAsVertexLights = true;
    bool useOtherLightsAsVertexLights = true;
    Motra_LightSetupData lightsSetupData;
    Shared<Template> lightBox;

    // These handles start empty and only the asset fills them, so code that spawns from them has
    // to allow for null when the asset is missing.
    Shared<Template> MotraMainCamera, MotraHoodCamera, MotraWheelCamera, MotraCinematicCamera, MotraFixedCamera;
    Shared<Template> MotraCanvas, MotraTelemetry;

    Shared<SoundGroup> audioMixer;
    Shared<SoundClip> engineLowClipOn, engineLowClipOff, engineMedClipOn, engineMedClipOff, engineHighClipOn;
    Shared<SoundClip> engineHighClipOff, engineIdleClipOn, engineIdleClipOff, engineStartClip, reversingClip, windClip;
    Shared<SoundClip> brakeClip, wheelDeflateClip, wheelInflateClip, wheelFlatClip, indicatorClip, bumpClip, NOSClip;
    Shared<SoundClip> turboClip;
    // Unlike the single clips above, these are lists of variants and may be empty, so check the
    // size before picking one.
    std::vector<Shared<SoundClip>> gearClips, crashClips, blowoutClip, exhaustFlameClips;

    Shared<Template> contactParticles, scratchParticles, wheelSparkleParticles, exhaustGas, skidmarksManager, wheelBlur;
    Shared<Template> flarePrefab, postVolumeProfilePrefab;
    Shared<Material> defaultDecalMaterial, defaultNeonMaterial;
    Shared<SurfaceMaterial> vehicleColliderMaterial;

    FIELDS(multithreading, overrideFPS, overrideFixedTimeStep, fixedTimeStep, maxAngularVelocity, maxFPS,
           overrideBehavior, behaviorSelectedIndex, behaviorTypes, useFixedWheelColliders, autoReset, useTelemetry,
           useInputDebugger, useMPH, autoSaveLoadInputRebind, mobileController, mobileControllerEnabled,
           gyroSensitivity, setLayers, MotraLayer, MotraWheelColliderLayer, MotraDetachablePartLayer, MotraPropLayer,
           MotraObstacleLayer, useHeadLightsAsVertexLights, useBrakeLightsAsVertexLights,
           useReverseLightsAsVertexLights, useIndicatorLightsAsVertexLights, useOtherLightsAsVertexLights,
           lightsSetupData, lightBox, MotraMainCamera, MotraHoodCamera, MotraWheelCamera, MotraCinematicCamera,
           MotraFixedCamera, MotraCanvas, MotraTelemetry, audioMixer, engineLowClipOn, engineLowClipOff,
           engineMedClipOn, engineMedClipOff, engineHighClipOn, engineHighClipOff, engineIdleClipOn, engineIdleClipOff,
           engineStartClip, reversingClip, windClip, brakeClip, wheelDeflateClip, wheelInflateClip, wheelFlatClip,
           indicatorClip, bumpClip, NOSClip, turboClip, gearClips, crashClips, blowoutClip, exhaustFlameClips,
           contactParticles, scratchParticles, wheelSparkleParticles, exhaustGas, skidmarksManager, wheelBlur,
           flarePrefab, postVolumeProfilePrefab, defaultDecalMaterial, defaultNeonMaterial, vehicleColliderMaterial)
};
