#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"

/// All of the player's progress and options. The fields, in this order, are the members of the save file.
/// No operation here saves anything.
struct Ostrel_SaveData {
    struct MissionRecord {
        std::string missionName;
        float bestTime = 0;  ///< s; 0 is none yet
        int bestScore = 0;
        bool completed = false;
        FIELDS(missionName, bestTime, bestScore, completed)
    };
    struct VehicleCustomization {
        int vehicleIndex = 0;
        std::string customizationData;  ///< a loadout as JSON
        FIELDS(vehicleIndex, customizationData)
    };

    int version = 1;
    std::string lastSaveTime;
    std::string playerName = "PlayerName";
    int playerMoney = 0;
    int selectedVehicle = 0;  ///< an index into `Ostrel_PlayerVehicles`
    int selectedScene = 1;
    std::vector<int> ownedVehicles, ownedWheels;

    float audioVolume = 1;      ///< 0..1
    float musicVolume = 0.65f;  ///< 0..1
    bool imageEffects = false;
    bool shadows = false;
    float drawDistance = 1000;  ///< m
    int shadowResolution = 2;   ///< 0..3 for 256, 512, 1024 and 2048 texels
    int maxRealtimeLights = 4;
    int antialiasingMode = 0;  ///< 0 none, 1 FXAA, 2 SMAA
    bool softShadows = true;
    bool autoHandbrakeEnabled = false;
    float trafficDensity = 1;   ///< 0..2
    bool firstGameplay = true;  ///< until the player sets a name or money changes; nothing saves by itself meanwhile

    float totalDistanceDriven = 0, totalPlayTime = 0;
    float bestDriftScore = 0, bestSpeedScore = 0, bestStuntScore = 0;
    int totalMissionsCompleted = 0;

    int multiplayerWins = 0, multiplayerLosses = 0, totalMultiplayerMatches = 0;
    int multiplayerXP = 0, multiplayerLevel = 1;
    bool preferMultiplayer = false;
    std::string lastOnlineTime, favoriteRoomName;
    std::string preferredRegion;  ///< empty for the best one

    int totalCollisions = 0, totalPoliceBusts = 0, totalFinesPaid = 0;
    float highestFelonyLevel = 0;
    int perfectMissions = 0;

    std::vector<MissionRecord> missionRecords;
    std::vector<VehicleCustomization> vehicleCustomizations;
    std::vector<std::string> purchasedItems, purchasedUpgrades;
    std::vector<std::string> completedTutorials;  ///< by the name of their id
    bool tutorialsSkipped = false;

    bool OwnsVehicle(int vehicleIndex) const;
    void AddOwnedVehicle(int vehicleIndex);
    bool IsItemPurchased(const std::string& saveKey) const;
    void PurchaseItem(const std::string& saveKey);
    bool IsUpgradePurchased(const std::string& saveKey) const;
    void PurchaseUpgrade(const std::string& saveKey);

    /// Keeps the best of each figure.
    void AddOrUpdateMissionRecord(const std::string& missionName, float time, int score, bool completed);
    /// Null if there is none.
    MissionRecord* GetMissionRecord(const std::string& missionName);
    void SaveVehicleCustomization(int vehicleIndex, std::string customizationJson);
    /// Empty if there is none.
    std::string GetVehicleCustomization(int vehicleIndex) const;
    void AddXP(int amount);
    void CalculateLevel();

    FIELDS(version, lastSaveTime, playerName, playerMoney, selectedVehicle, selectedScene, ownedVehicles, ownedWheels,
           audioVolume, musicVolume, imageEffects, shadows, drawDistance, shadowResolution, maxRealtimeLights,
           antialiasingMode, softShadows, autoHandbrakeEnabled, trafficDensity, firstGameplay, totalDistanceDriven,
           totalPlayTime, bestDriftScore, bestSpeedScore, bestStuntScore, totalMissionsCompleted, multiplayerWins,
           multiplayerLosses, totalMultiplayerMatches, multiplayerXP, multiplayerLevel, preferMultiplayer,
           lastOnlineTime, favoriteRoomName, preferredRegion, totalCollisions, totalPoliceBusts, totalFinesPaid,
           highestFelonyLevel, perfectMissions, missionRecords, vehicleCustomizations, purchasedItems,
           purchasedUpgrades, completedTutorials, tutorialsSkipped)
};
