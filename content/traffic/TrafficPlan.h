#pragma once

#include "traffic/Data/Flox_VehicleTypes.h"

/// The numbers of the city's traffic, from assets/Traffic.json.
struct TrafficPlan : Asset {
    static const TrafficPlan& Get() { return *Resources::Load<TrafficPlan>("Traffic"); }

    struct Car {
        std::string model;
        Flox_VehicleTypes::VehicleType type = Flox_VehicleTypes::VehicleType::Sedan;
        int amount = 0;                                ///< in the pool
        bool repainted = false;                        ///< each in a colour of its own, instead of the model's livery
        bool heavy = false;                            ///< by its sound
        float mass = 1350;                             ///< kg
        float engineTorque = 230, brakeTorque = 1200;  ///< N m
        float lookAhead = 0.125f;                      ///< m per km/h
        FIELDS(model, type, amount, repainted, heavy, mass, engineTorque, brakeTorque, lookAhead)
    };
    struct Driver {
        float rayLength = 3;   ///< m at a standstill, which is about the gap in a queue
        float rayGrowth = 20;  ///< times as long at 100 km/h
        float patience = 3;    ///< s behind something that is not traffic, before backing off
        float secondsAsWreck = 20;
        float detailDistance = 100;  ///< m within which wheels turn and lamps shine
        std::vector<std::string> unseenLayers;
        FIELDS(rayLength, rayGrowth, patience, secondsAsWreck, detailDistance, unseenLayers)
    };
    /// On the open road the speed is that of the road's profile.
    struct Lanes {
        float spacing = 16;                       ///< m between waypoints; a wider one makes cars surge and brake
        float turnSpeed = 25;                     ///< km/h
        float crossingSpeed = 30;                 ///< km/h, straight over a junction without lights
        float stopSignWait = 2, busStopWait = 6;  ///< s
        FIELDS(spacing, turnSpeed, crossingSpeed, stopSignWait, busStopWait)
    };
    struct Signals {
        float green = 15, yellow = 3, allRed = 2;  ///< s
        FIELDS(green, yellow, allRed)
    };
    struct Spawning {
        float radius = 300, closeRadius = 150;  ///< m from the camera
        float clearOfStarts = 25;               ///< m round the places where players and missions start
        FIELDS(radius, closeRadius, clearOfStarts)
    };

    std::vector<Car> cars;
    Driver driver;
    Lanes lanes;
    Signals signals;
    Spawning spawning;

    FIELDS(cars, driver, lanes, signals, spawning)
};
