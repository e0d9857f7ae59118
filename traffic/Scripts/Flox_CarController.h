#pragma once

#include "engine/core/Curve.h"
#include "engine/physics/Contacts.h"
#include "engine/scene/Layers.h"
#include "traffic/Data/Flox_VehicleTypes.h"
#include "traffic/Scripts/Flox_Core.h"
#include "traffic/Scripts/Flox_Output.h"

class Body;
class BoxCollider;
class Camera;
class Flox_Lane;
class Flox_Waypoint;
class LensFlare;
class Light;
class MeshRenderer;
class NetView;
class SoundClip;
class SoundSource;
class Wheel;
struct RayHit;

/// A traffic car: a compact drivetrain, lights and sound, and a driver who follows waypoints and brakes for what three
/// rays meet. Cars are pooled, so activation is the spawn and deactivation the despawn. The origin is inside the body,
/// at the height of the waypoints.
class Flox_CarController : public Flox_Core, public ContactListener {
    COMPONENT(Flox_CarController, Flox_Core)
public:
    /// The body's faces, in metres from the origin.
    struct Bound {
        float front = 2.5f, rear = -2.5f, left = -1, right = 1, up = 0.5f, down = -0.5f;
        FIELDS(front, rear, left, right, up, down)
    };
    struct Wheel {
        Ref<SceneObject> wheelModel;
        Ref<::Wheel> wheelCollider;
        bool isTraction = false, isSteering = false, isBraking = false;
        FIELDS(wheelModel, wheelCollider, isTraction, isSteering, isBraking)
    };
    enum class LightType { Brake, Indicator_L, Indicator_R, Headlight };
    struct Lights {
        Ref<Light> light;  ///< disabled, it still gives its lamp and flare their colour and intensity
        LightType lightType = LightType::Brake;
        float intensity = 1;
        float smoothness = 20;   ///< per second
        Ref<::LensFlare> flare;  ///< found beside the light on creation
        float flareIntensity = 0.85f;
        Ref<MeshRenderer> meshRenderer;
        std::string shaderKeyword = "_EmissionColor";  ///< which colour of the lamp's material glows; empty for none
        int materialIndex = 0;
        FIELDS(light, lightType, intensity, smoothness, flare, flareIntensity, meshRenderer, shaderKeyword,
               materialIndex)
    };
    struct Paint {
        Ref<MeshRenderer> meshRenderer;
        int materialIndex = 0;
        std::string colorString = "_Color";  ///< which colour of the material is painted
        FIELDS(meshRenderer, materialIndex, colorString)
    };

    static inline Event<Flox_CarController*> OnTrafficSpawned, OnTrafficDeSpawned;
    Flox_Event_Output outputEvent_OnEnable, outputEvent_OnDisable, outputEvent_OnCollision;

    // Body
    Ref<SceneObject> COM;
    std::vector<Wheel> wheels;
    Flox_VehicleTypes::VehicleType vehicleType = Flox_VehicleTypes::VehicleType::Light;
    Bound bounds;
    Vec3 spawnPositionOffset{0, 0.5f, 0};  ///< at the first activation only
    bool spawnOffsetApplied = false;

    // Inputs: 0..1, steering -1..1. The driver writes the raw ones, which the others follow.
    float throttleInput = 0, brakeInput = 0, steerInput = 0, clutchInput = 1, fuelInput = 0, idleInput = 0;
    float throttleInputRaw = 0, brakeInputRaw = 0, steerInputRaw = 0, clutchInputRaw = 1;
    bool smoothInputs = true;
    bool ignoreInputs = false;  ///< while reversing, which sets the inputs itself

    // Engine
    bool engineRunning = true;
    Curve engineTorqueCurve;  ///< N m over rpm; empty until `GenerateTorqueCurve`
    bool autoGenerateEngineRPMCurve = true;
    float engineTorque = 200;  ///< N m
    float minEngineRPM = 800, maxEngineTorqueAtRPM = 4000, maxEngineRPM = 7000, engageClutchRPM = 600;
    float wantedEngineRPMRaw = 0, currentEngineRPM = 0, tractionWheelRPM2EngineRPM = 0;
    float wheelRPM2Speed = 0, targetWheelSpeedForCurrentGear = 0;  ///< km/h

    // Gearbox and chassis
    std::vector<float> gearRatios{4.35f, 2.5f, 1.66f, 1.23f, 1, 0.85f};
    float differentialRatio = 3.6f;
    int currentGear = 0;
    float gearShiftThreshold = 0.8f;  ///< the share of its part of `maximumSpeed` at which a gear is done
    float gearShiftUpRPM = 5000, gearShiftDownRPM = 3250;
    float gearShiftingTime = 0.2f;  ///< s
    bool gearShiftingNow = false;
    bool dontGearShiftTimer = true;  ///< no shift within a second of the last
    float lastTimeShifted = 0;       ///< s left of that second
    float maximumSpeed = 160;        ///< km/h
    float brakeTorque = 1000;        ///< N m on each wheel
    float steerAngle = 40;           ///< degrees

    // The way ahead
    Ref<Flox_Waypoint> currentWaypoint, nextWaypoint, pastWaypoint;
    float lookAhead = 0.125f;                  ///< m per km/h
    float desiredSpeed = 0, currentSpeed = 0;  ///< km/h
    int direction = 1;                         ///< -1 while reversing
    float waitingAtWaypoint = 0;               ///< s left
    bool stopNow = false;
    bool interconnecting = false;  ///< it means to leave its lane at the current waypoint
    bool willTurnLeft = false, willTurnRight = false;
    Ref<SceneObject> navigator, navigatorPoint;
    Ref<BoxCollider> projection;  ///< the road that it is about to use, which other cars' rays see

    // Obstacles
    bool useRaycasts = true;
    LayerMask raycastLayermask = LayerMask::All();
    Vec3 raycastOrigin;                                 ///< from the middle of the nose
    float raycastDistance = 3, raycastDistanceOrg = 3;  ///< m: now, and at a standstill
    float raycastDistanceRate = 20;                     ///< how many times longer the rays are at 100 km/h
    int raycastOrder = -1;                              ///< the last ray: -1 left, 0 middle, 1 right
    float raycastHitDistance = 0;                       ///< m; 0 for a free road
    Ref<Flox_CarController> raycastedVehicle;
    std::vector<Ref<Flox_CarController>> closerVehicles;
    bool stoppedForReason = false;  ///< by a red light, or by a car that stands

    // Getting round what does not move
    bool canTakeover = false;
    float timeNeededToTakeover = 3, stoppedTime = 0, overtakingTimer = 0;  ///< s
    bool passingObstacle = false, useSideRaycasts = false;

    // Crashes
    bool canCrash = false, crashed = false;
    float crashImpact = 3;                                 ///< m/s
    float disableAfterCrash = 0, m_disableAfterCrash = 0;  ///< s until the despawn (0 never), and s left
    bool checkUpsideDown = false;
    float m_checkUpsideDown = 0;  ///< s spent overturned

    // Looks and sound
    std::vector<Lights> lights;
    bool isNight = false;
    float indicatorTimer = 0;  ///< s
    std::vector<Paint> paints;
    Color syncedBodyColor = Colors::clear;  ///< drawn at the first activation, unless it is set
    Shared<SoundClip> engineSoundOn, engineSoundOff, horn;
    Ref<SoundSource> engineSoundOnSource, engineSoundOffSource, hornSource;
    float minAudioRadius = 5, maxAudioRadius = 50;  ///< m
    float minAudioVolume = 0.1f, maxAudioVolume = 0.5f, minAudioPitch = 0.6f, maxAudioPitch = 1.2f;
    float waitForHorn = 0;  ///< s spent behind a dawdler
    bool optimization = true;
    float distanceForLOD = 100;  ///< m from the camera, beyond which the next three are off
    bool wheelAligning = true, lighting = true, sounding = true;

    Body* Rigid();
    static Camera* MainCam();
    Flox_Lane* CurrentLane() const;
    Flox_Lane* NextLane() const;
    /// Whether this client drives the car: always outside a room.
    bool ShouldRunAILogic();

    void SetWaypoint(Flox_Waypoint* waypoint);
    /// Sets a car that has just been activated rolling.
    void PushOff();
    /// Through the spawner, so that a room hears of it.
    void Despawn();
    void ApplyReceivedColor(Color color);
    void ShiftToGear(int gear) { Start(ShiftTo(gear)); }
    void ShiftUp();

    /// For the builder of a template, once the model is there: adds a body and "COM", and measures `bounds`.
    void SetUp();
    /// From the engine's figures, if `autoGenerateEngineRPMCurve` is on.
    void GenerateTorqueCurve();

    void OnFieldsWritten() override { GenerateTorqueCurve(); }
    FIELDS(outputEvent_OnEnable, outputEvent_OnDisable, outputEvent_OnCollision, COM, wheels, vehicleType, bounds,
           spawnPositionOffset, spawnOffsetApplied, throttleInput, brakeInput, steerInput, clutchInput, fuelInput,
           idleInput, throttleInputRaw, brakeInputRaw, steerInputRaw, clutchInputRaw, smoothInputs, ignoreInputs,
           engineRunning, engineTorqueCurve, autoGenerateEngineRPMCurve, engineTorque, minEngineRPM,
           maxEngineTorqueAtRPM, maxEngineRPM, engageClutchRPM, wantedEngineRPMRaw, currentEngineRPM,
           tractionWheelRPM2EngineRPM, wheelRPM2Speed, targetWheelSpeedForCurrentGear, gearRatios, differentialRatio,
           currentGear, gearShiftThreshold, gearShiftUpRPM, gearShiftDownRPM, gearShiftingTime, gearShiftingNow,
           dontGearShiftTimer, lastTimeShifted, maximumSpeed, brakeTorque, steerAngle, currentWaypoint, nextWaypoint,
           pastWaypoint, lookAhead, desiredSpeed, currentSpeed, direction, waitingAtWaypoint, stopNow, interconnecting,
           willTurnLeft, willTurnRight, useRaycasts, raycastLayermask, raycastOrigin, raycastDistance,
           raycastDistanceOrg, raycastDistanceRate, raycastOrder, raycastHitDistance, raycastedVehicle, closerVehicles,
           stoppedForReason, canTakeover, timeNeededToTakeover, stoppedTime, overtakingTimer, passingObstacle,
           useSideRaycasts, canCrash, crashed, crashImpact, disableAfterCrash, m_disableAfterCrash, checkUpsideDown,
           m_checkUpsideDown, lights, isNight, indicatorTimer, paints, syncedBodyColor, engineSoundOn, engineSoundOff,
           horn, minAudioRadius, maxAudioRadius, minAudioVolume, maxAudioVolume, minAudioPitch, maxAudioPitch,
           waitForHorn, optimization, distanceForLOD, wheelAligning, lighting, sounding)

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;
    void CreateHelpers();
    void CountDownCrash();
    void RightItself();

    // Flox_CarController_Drivetrain.cpp
    void Engine();
    void Clutch();
    void Gearbox();
    Routine ShiftTo(int gear);
    void WheelColliders(bool driven);
    float TotalRatio() const;

    // Flox_CarController_Driving.cpp
    void FindClosest();
    void Inputs();
    void ClampInputs();
    void Navigation();
    void LoseTheWay();
    void RunDrivingTimers();
    void Aim();
    void PassWaypoints();
    void PassWaypoint();
    void ChooseSpeed();
    void Indicate();
    void UpdateProjection();
    void Interaction();
    void Takeover();
    Routine Reverse();
    void Throttle();
    void Brake();
    void Steering();

    // Flox_CarController_Rays.cpp
    void Raycasts();
    void NoteObstacle(const RayHit& hit);
    bool MustBreakDeadlock() const;
    void SideRaycasts();
    float ObstacleNearness() const;

    // Flox_CarController_Effects.cpp
    void CreateEffects();
    void WheelAlign();
    void VehicleLights();
    float TargetIntensity(const Lights& lamp) const;
    void Lighting(const Lights& lamp, float target);
    void LensFlare(const Lights& lamp);
    void Optimization();
    void Audio();
    void Honk();
    void PaintBody();

    static inline Ref<Camera> cachedMainCam_;
    Ref<Body> rigid_;
    Ref<NetView> cachedNetView_;
    double lastOwnershipFixTime_ = -999;
    float clutchVelocity_ = 0, engineVelocity_ = 0;
    float interactionUpdateTimer_ = 0;
    int trafficLightsLayer_ = -1;
};
