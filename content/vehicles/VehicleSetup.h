#pragma once

#include "content/sound/EngineSounds.h"
#include "engine/core/Fields.h"
#include "engine/core/Result.h"

/// How one model of car drives: assets/Cars/<name>.json. Tyres and steering come from the behaviour preset.
struct VehicleSetup : Asset {
    enum class Drive { Front, Rear, All };

    static constexpr float kHeaviest = 50000;  ///< kg; a loaded lorry
    static constexpr float kMostBoost = 1.8f;  ///< times the engine's torque
    static constexpr size_t kMostGears = 12;

    struct Engine {
        float torque = 200;  ///< N m, before any boost
        float idleRpm = 750, peakRpm = 4000, maxRpm = 7000;
        float topSpeed = 240;    ///< km/h
        float response = 0.75f;  ///< how eagerly it revs
        float coupling = 1.5f;   ///< how closely the revs follow the wheels
        bool turbo = false;
        EngineVoice voice = EngineVoice::Six;

        FIELDS(torque, idleRpm, peakRpm, maxRpm, topSpeed, response, coupling, turbo, voice)
    };
    struct Transmission {
        std::vector<float> ratios;  ///< empty: the stock six
        float shiftUpRpm = 5500, shiftDownRpm = 2750;
        float shiftTime = 0.2f;  ///< s
        float clutchInertia = 0.5f;

        FIELDS(ratios, shiftUpRpm, shiftDownRpm, shiftTime, clutchInertia)
    };
    struct Axle {
        float spring = 50000;       ///< N/m, for each wheel
        float damper = 3500;        ///< N s/m
        float antiRoll = 500;       ///< N
        float brakeTorque = 5000;   ///< N m, for both wheels
        float powerMultiplier = 1;  ///< shifts the balance of an all-wheel drive

        FIELDS(spring, damper, antiRoll, brakeTorque, powerMultiplier)
    };

    float mass = 1200;       ///< kg
    Vec3 centerOfMass;       ///< m from the ground midway between the axles
    float yawRadius = 1.2f;  ///< of gyration, m; smaller turns in faster
    float drag = 0.005f;     ///< share of the speed lost each second; it decides whether top speed is reached
    float downforce = 10;
    float rollingResistance = 10;
    Drive drive = Drive::Rear;
    Engine engine;
    Transmission transmission;
    Axle front, rear;
    float suspensionTravel = 0.2f;  ///< m
    float rollCenter = 0.1f;        ///< m above the ground; higher leans less
    float steeringLock = 40;        ///< degrees
    float steeringSpeed = 1;
    float handbrakeTorque = 5000;  ///< N m, for both wheels
    float steeringHelp = 0.1f;     ///< below a preset's floor, the handling upgrade would be lost
    float nitrousBoost = 1.8f;     ///< on the torque; an engine gives no more than 1.8 times its own
    bool backfires = false;

    /// What cannot make a car that drives, named by its field: each number has a range that its unit sets.
    Status Check() const;

    FIELDS(mass, centerOfMass, yawRadius, drag, downforce, rollingResistance, drive, engine, transmission, front, rear,
           suspensionTravel, rollCenter, steeringLock, steeringSpeed, handbrakeTorque, steeringHelp, nitrousBoost,
           backfires)
};
