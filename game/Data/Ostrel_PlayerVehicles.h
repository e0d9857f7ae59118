#pragma once

#include "engine/core/Result.h"
#include "game/Data/Ostrel_DataAsset.h"

class Template;

/// The cars that the player can own: assets/Ostrel_PlayerVehicles.json.
struct Ostrel_PlayerVehicles : Ostrel_DataAsset<Ostrel_PlayerVehicles> {
    static constexpr const char* kName = "Ostrel_PlayerVehicles";
    static constexpr std::string_view kFolder = "Player Vehicles/";  ///< of the templates of the cars listed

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
    };

    /// In the garage's order. Saved games refer to cars by index, so new ones go at the end.
    std::vector<PlayerVehicle> playerVehicles;

    void AddNewVehicle(PlayerVehicle newVehicle) { playerVehicles.push_back(std::move(newVehicle)); }

    /// One car at least, each a car, listed once, at a price of 0 or more: a save owns cars by their places here.
    Status Check() const;

    FIELDS(playerVehicles)
    REQUIRED(playerVehicles)
};
