#pragma once

#include "engine/core/Result.h"
#include "game/Data/Ostrel_DataAsset.h"

class Template;

/// The cars that the player can own: assets/Ostrel_PlayerVehicles.json.
struct Ostrel_PlayerVehicles : Ostrel_DataAsset<Ostrel_PlayerVehicles> {
    static constexpr const char* kName = "Ostrel_PlayerVehicles";
    static constexpr std::string_view kFolder = "Player Vehicles/";  ///< of the templates of the cars listed
    static constexpr int kDearest = 10'000'000;                      ///< of a car's price: what missions can earn
    static constexpr size_t kMostCars = 64;

    struct PlayerVehicle {
        Shared<Template> vehicle;  ///< its name is also the key of its stored loadout and damage; required
        int price = 0;             ///< 0 is free

        // For the catalogue only: a car drives as its template says.
        float engineTorque = 350;  ///< N m
        float handling = 0.1f;
        float speed = 240;  ///< km/h
        float upgradedEngineEfficiency = 1.2f, upgradedHandlingEfficiency = 1.2f, upgradedSpeedEfficiency = 1.2f;

        FIELDS(vehicle, price, engineTorque, handling, speed, upgradedEngineEfficiency, upgradedHandlingEfficiency,
               upgradedSpeedEfficiency)
        REQUIRED(vehicle, price)
        RULES({.field = "vehicle",
               .required = true,
               .names = "player's car",
               .says = "the car, as \"Player Vehicles/<name>\"; each is listed once"},
              {.field = "price", .least = 0, .most = kDearest, .required = true, .says = "0 is free"},
              {.field = "engineTorque",
               .unit = "N m",
               .least = 0,
               .most = 1e5,
               .aboveLeast = true,
               .says = "the catalogue's figure; the car drives as its template says"},
              {.field = "handling", .least = 0, .most = 1, .says = "the catalogue's figure"},
              {.field = "speed",
               .unit = "km/h",
               .least = 0,
               .most = 1000,
               .aboveLeast = true,
               .says = "the catalogue's figure"},
              {.field = "upgradedEngineEfficiency", .least = 1, .most = 10, .says = "times the figure, once upgraded"},
              {.field = "upgradedHandlingEfficiency", .least = 1, .most = 10, .says = "the same"},
              {.field = "upgradedSpeedEfficiency", .least = 1, .most = 10, .says = "the same"})
    };

    /// In the garage's order. Saved games refer to cars by index, so new ones go at the end.
    std::vector<PlayerVehicle> playerVehicles;

    void AddNewVehicle(PlayerVehicle newVehicle) { playerVehicles.push_back(std::move(newVehicle)); }

    /// Each car listed once: a save owns cars by their places here.
    Status Check() const;
    /// For a new player who has `money`: the first car is free, another costs that much at most, and one more, so that
    /// there is a car to earn.
    Status CheckPrices(int money) const;

    FIELDS(playerVehicles)
    REQUIRED(playerVehicles)
    RULES(
        {.field = "playerVehicles",
         .shortest = 1,
         .longest = kMostCars,
         .required = true,
         .says = "the garage's cars, in its order; saves refer to them by their places, so a new one goes at the end"})
};
