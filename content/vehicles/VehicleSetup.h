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
        RULES(
            {.field = "torque", .unit = "N m", .least = 0, .most = 1e5, .aboveLeast = true, .says = "before any boost"},
            {.field = "idleRpm",
             .unit = "rpm",
             .least = 0,
             .most = 30000,
             .aboveLeast = true,
             .says = "below `peakRpm`"},
            {.field = "peakRpm",
             .unit = "rpm",
             .least = 0,
             .most = 30000,
             .aboveLeast = true,
             .says = "of the most torque, from `idleRpm` to `maxRpm`"},
            {.field = "maxRpm",
             .unit = "rpm",
             .least = 0,
             .most = 30000,
             .aboveLeast = true,
             .says = "where the revs are cut, above `peakRpm`"},
            {.field = "topSpeed", .unit = "km/h", .least = 0, .most = 1000, .aboveLeast = true},
            {.field = "response", .least = 0, .most = 100, .aboveLeast = true, .says = "how eagerly it revs"},
            {.field = "turbo", .says = "whether it whistles and blows off"}, {.field = "voice", .says = "its sound"},
            {.field = "coupling",
             .least = 0,
             .most = 100,
             .aboveLeast = true,
             .says = "how closely the revs follow the wheels"})
    };
    struct Transmission {
        std::vector<float> ratios;  ///< empty: the stock six
        float shiftUpRpm = 5500, shiftDownRpm = 2750;
        float shiftTime = 0.2f;  ///< s
        float clutchInertia = 0.5f;

        FIELDS(ratios, shiftUpRpm, shiftDownRpm, shiftTime, clutchInertia)
        RULES(
            {.field = "ratios",
             .least = 0,
             .most = 20,
             .aboveLeast = true,
             .longest = kMostGears,
             .says = "of the gears, each below the one before; none for the stock six"},
            {.field = "shiftUpRpm",
             .unit = "rpm",
             .least = 0,
             .most = 30000,
             .aboveLeast = true,
             .says = "above `shiftDownRpm`, and `engine.maxRpm` at most"},
            {.field = "shiftDownRpm",
             .unit = "rpm",
             .least = 0,
             .most = 30000,
             .aboveLeast = true,
             .says = "`engine.idleRpm` or more"},
            {.field = "shiftTime", .unit = "s", .least = 0, .most = 5, .aboveLeast = true, .says = "of a gear change"},
            {.field = "clutchInertia",
             .least = 0,
             .most = 0.9,
             .says = "how slowly the clutch takes up; at 1 it never does"})
    };
    struct Axle {
        float spring = 50000;       ///< N/m, for each wheel
        float damper = 3500;        ///< N s/m
        float antiRoll = 500;       ///< N
        float brakeTorque = 5000;   ///< N m, for both wheels
        float powerMultiplier = 1;  ///< shifts the balance of an all-wheel drive

        FIELDS(spring, damper, antiRoll, brakeTorque, powerMultiplier)
        RULES({.field = "spring", .unit = "N/m", .least = 0, .most = 1e6, .aboveLeast = true, .says = "for each wheel"},
              {.field = "damper", .unit = "N s/m", .least = 0, .most = 1e5, .says = "for each wheel"},
              {.field = "antiRoll", .unit = "N", .least = 0, .most = 1e5, .says = "of the anti-roll bar"},
              {.field = "brakeTorque", .unit = "N m", .least = 0, .most = 1e5, .says = "for both wheels"},
              {.field = "powerMultiplier", .least = 0, .most = 10, .says = "the balance of an all-wheel drive"})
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

    /// How the numbers fit together, named by the field: the revs and shifts in order, each gear below the one before.
    /// The reader holds each number to its range.
    Status Check() const;

    FIELDS(mass, centerOfMass, yawRadius, drag, downforce, rollingResistance, drive, engine, transmission, front, rear,
           suspensionTravel, rollCenter, steeringLock, steeringSpeed, handbrakeTorque, steeringHelp, nitrousBoost,
           backfires)
    RULES({.field = "mass", .unit = "kg", .least = 100, .most = kHeaviest},
          {.field = "centerOfMass", .says = "from the ground midway between the axles, within the body"},
          {.field = "centerOfMass.x", .unit = "m", .least = -0.5, .most = 0.5},
          {.field = "centerOfMass.y", .unit = "m", .least = 0, .most = 1},
          {.field = "centerOfMass.z", .unit = "m", .least = -0.6, .most = 0.6},
          {.field = "yawRadius", .unit = "m", .least = 0.3, .most = 10, .says = "of gyration; smaller turns in faster"},
          {.field = "drag", .least = 0, .most = 1, .says = "share of the speed lost each second"},
          {.field = "drive", .says = "the driven wheels: Front, Rear or All"},
          {.field = "engine", .says = "its members below"}, {.field = "transmission", .says = "its members below"},
          {.field = "front", .says = "the front axle, its members below"},
          {.field = "rear", .says = "the rear axle, as the front"},
          {.field = "backfires", .says = "whether the exhaust flames when the throttle lifts"},
          {.field = "downforce", .least = 0, .most = 1000, .says = "grows with the square of the speed"},
          {.field = "rollingResistance", .least = 0, .most = 1000},
          {.field = "suspensionTravel", .unit = "m", .least = 0, .most = 2, .aboveLeast = true},
          {.field = "rollCenter", .unit = "m", .least = -0.5, .most = 1, .says = "above the ground; higher leans less"},
          {.field = "steeringLock",
           .unit = "degrees",
           .least = 0,
           .most = 80,
           .aboveLeast = true,
           .says = "of the front wheels at full lock"},
          {.field = "steeringSpeed",
           .least = 0,
           .most = 100,
           .aboveLeast = true,
           .says = "how fast the wheels turn to the lock"},
          {.field = "handbrakeTorque", .unit = "N m", .least = 0, .most = 1e5, .says = "for both wheels"},
          {.field = "steeringHelp",
           .least = 0,
           .most = 1,
           .says = "how much it steers against a slide; below a preset's floor the handling upgrade is lost"},
          {.field = "nitrousBoost", .least = 1, .most = kMostBoost, .says = "times the engine's torque"})
};
