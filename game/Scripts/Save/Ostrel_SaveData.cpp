/*
 * Looks up and changes entries of the save record in memory. Cars, items and upgrades are plain
 * vectors used as sets, while mission records and customizations are vectors keyed by name or
 * index. Lookups are linear and additions check for an existing entry first, so these methods add
 * no duplicates.
 */
#include "game/Scripts/Save/Ostrel_SaveData.h"

#include "game/Scripts/Ostrel.h"

namespace {

constexpr int kXpPerLevel = 1000;

template <class T>
bool Holds(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

template <class T>
void AddOnce(std::vector<T>& list, const T& value) {
    if (!Holds(list, value)) list.push_back(value);
}

}  // namespace

bool Ostrel_SaveData::OwnsVehicle(int vehicleIndex) const { return Holds(ownedVehicles, vehicleIndex); }
void Ostrel_SaveData::AddOwnedVehicle(int vehicleIndex) { AddOnce(ownedVehicles, vehicleIndex); }
bool Ostrel_SaveData::IsItemPurchased(const std::string& saveKey) const { return Holds(purchasedItems, saveKey); }
void Ostrel_SaveData::PurchaseItem(const std::string& saveKey) { AddOnce(purchasedItems, saveKey); }
bool Ostrel_SaveData::IsUpgradePurchased(const std::string& saveKey) const { return Holds(purchasedUpgrades, saveKey); }
void Ostrel_SaveData::PurchaseUpgrade(const std::string& saveKey) { AddOnce(purchasedUpgrades, saveKey); }

void Ostrel_SaveData::AddOrUpdateMissionRecord(const std::string& missionName, float time, int score, bool completed) {
    if (missionName.empty())
        return Ostrel::DebugLogError("Ostrel SaveData: Cannot add mission record with null or empty mission name!");

    MissionRecord* record = GetMissionRecord(missionName);
    if (!record) return missionRecords.push_back({missionName, time, score, completed});
    // A best time of 0 means none yet, so any time replaces it: 0 becomes 62.5, and a later 70
    // leaves 62.5.
    if (record->bestTime == 0 || time < record->bestTime) record->bestTime = time;
    record->bestScore = std::max(record->bestScore, score);
    // Once completed, a mission stays so, even if a later attempt fails.
    record->completed |= completed;
}

// The pointer leads into the vector, so it holds only until a record is added or the list is
// replaced.
Ostrel_SaveData::MissionRecord* Ostrel_SaveData::GetMissionRecord(const std::string& missionName) {
    const auto found = std::ranges::find(missionRecords, missionName, &MissionRecord::missionName);
    return missionName.empty() || found == missionRecords.end() ? nullptr : &*found;
}

// A car has one entry at most; a second save replaces its text.
void Ostrel_SaveData::SaveVehicleCustomization(int vehicleIndex, std::string customizationJson) {
    const auto found = std::ranges::find(vehicleCustomizations, vehicleIndex, &VehicleCustomization::vehicleIndex);
    if (found == vehicleCustomizations.end())
        vehicleCustomizations.push_back({vehicleIndex, std::move(customizationJson)});
    else
        found->customizationData = std::move(customizationJson);
}

std::string Ostrel_SaveData::GetVehicleCustomization(int vehicleIndex) const {
    const auto found = std::ranges::find(vehicleCustomizations, vehicleIndex, &VehicleCustomization::vehicleIndex);
    return found == vehicleCustomizations.end() ? "" : found->customizationData;
}

void Ostrel_SaveData::AddXP(int amount) {
    multiplayerXP += amount;
    CalculateLevel();
}

// Derived from the total alone, so a level set by other means lasts only until the next call. 999
// XP give level 1, 1000 give 2 and 2500 give 3.
void Ostrel_SaveData::CalculateLevel() { multiplayerLevel = multiplayerXP / kXpPerLevel + 1; }
