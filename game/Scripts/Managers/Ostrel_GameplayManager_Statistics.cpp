/*
 * Publishes the player's statistics as network player properties and reads those of a room member
 * back from the same keys. SyncWhenDue adds up frame time and sends when the interval has passed,
 * or at once when a value has moved far enough from lastSynced_, the snapshot that SyncPlayerData
 * takes after a send. StatisticsOf writes the keys that GetPlayerStats asks for, so a key or value
 * type changed in one must be changed in the other.
 */
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/Network.h"

namespace {

std::string ToHex(Color color) {
    // The clamp keeps each channel at two digits, since a channel above 1 would otherwise print
    // three. For example, (1, 0.2, 0) gives 255, 51, 0 and so "FF3300".
    const auto byte = [](float channel) { return ClampInt(RoundToInt(channel * 255), 0, 255); };
    return fmt::format("{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

NetProperties StatisticsOf(const Ostrel_Player& player, int vehicleIndex) {
    return {
        {"vehicleIndex", vehicleIndex},
        {"vehicleName", player.vehicleSaveName},
        {"playerName", player.playerName},
        {"playerColor", ToHex(player.playerColor)},
        {"score_speed", player.score_Speed},
        {"score_drift", player.score_Drift},
        {"score_stunt", player.score_Stunt},
        {"totalScore", player.Score()},
        {"health", player.health},
        {"isAlive", player.IsAlive()},
        {"isWrecked", !player.IsAlive()},
        {"felony", player.felony},
        {"busting", player.busting},
        {"isBusted", player.busted},
        {"policeNearby", player.policeNearby},
        {"inPursuit", player.inPursue},
        {"policeFine", player.policeFineMoney},
        {"onMission", player.OnMission()},
        {"canControl", player.CanControl()},
        {"scoreMultiplier", player.scoreMultiplier},
        {"damageMultiplier", player.damageMP},
        {"felonyMultiplier", player.felonyMultiplier},
        {"isSpeeding", player.speedingTime > 0},
        {"isDrifting", player.driftingTime > 0},
        {"isStunting", player.stuntingTime > 0},
    };
}

const char* TypeName(const NetValue& value) {
    return std::holds_alternative<bool>(value)          ? "bool"
           : std::holds_alternative<int>(value)         ? "int"
           : std::holds_alternative<float>(value)       ? "float"
           : std::holds_alternative<double>(value)      ? "double"
           : std::holds_alternative<std::string>(value) ? "string"
                                                        : "other";
}

}  // namespace

void Ostrel_GameplayManager::SyncWhenDue() {
    networkSyncTimer_ += Clock::FrameTime();
    if (NeedsImmediateSync())
        Ostrel::DebugLog("Ostrel Network Sync: Significant change detected - Score: {}, Health: {}, Felony: {}",
                         player->Score(), player->health, player->felony);
    else if (networkSyncTimer_ < networkSyncInterval)
        return;
    // Reached on either path, so a send caused by a change also restarts the interval for the
    // periodic one.
    SyncPlayerData();
    networkSyncTimer_ = 0;
}

bool Ostrel_GameplayManager::NeedsImmediateSync() const {
    // Compares with what was last sent, not with the last frame, so slow changes add up: felony
    // that rises by a tenth of its threshold per frame triggers a send after about ten frames. A
    // change of busted or alive counts at once.
    return player && (std::abs(player->health - lastSynced_.health) >= HEALTH_SYNC_THRESHOLD ||
                      std::abs(player->Score() - lastSynced_.score) >= SCORE_SYNC_THRESHOLD ||
                      std::abs(player->felony - lastSynced_.felony) >= FELONY_SYNC_THRESHOLD ||
                      player->busted != lastSynced_.busted || player->IsAlive() != lastSynced_.alive);
}

void Ostrel_GameplayManager::ForceNetworkSync() {
    // Leaves networkSyncTimer_ as it is, so the periodic send still comes when it was due.
    if (hasNetworkVehicle) SyncPlayerData();
}

void Ostrel_GameplayManager::SyncPlayerData() {
    if (!Net().InRoom() || !player) return;
    Net().SetPlayerProperties(StatisticsOf(*player, lastSelectedVehicleIndex));
    // Taken only after a send; the early return above keeps the old snapshot, so unsent changes
    // still count as changes. The values go in by position and must follow the order of the
    // members.
    lastSynced_ = {player->health, player->Score(), player->felony, player->busted, player->IsAlive()};
}

Ostrel_GameplayManager::Ostrel_PlayerNetworkStats Ostrel_GameplayManager::GetPlayerStats(const NetPlayer* member) {
    if (!member) return {};
    return {
        .playerName = GetPlayerProperty(member, "playerName", member->nickname),
        .totalScore = GetPlayerProperty(member, "totalScore", 0.f),
        .health = GetPlayerProperty(member, "health", Ostrel_Player::kFullHealth),
        .felony = GetPlayerProperty(member, "felony", 0.f),
        .isAlive = GetPlayerProperty(member, "isAlive", true),
        .isBusted = GetPlayerProperty(member, "isBusted", false),
        .onMission = GetPlayerProperty(member, "onMission", false),
        .vehicleIndex = GetPlayerProperty(member, "vehicleIndex", 0),
    };
}

// Only the types of the two values matter here, and neither value is logged. The type names are
// not worked out while debug messages are off.
void Ostrel_GameplayManager::ReportWrongType(std::string_view propertyKey, const NetValue& wanted,
                                             const NetValue& stored) {
    if (!Ostrel::AreDebugMessagesOn()) return;
    Ostrel::DebugLogWarning("GetPlayerProperty: Failed to cast property '{}' to type {}. Error: its type is {}",
                            propertyKey, TypeName(wanted), TypeName(stored));
}
