/*
 * Reads and changes the player's saved progress and options. Getters read the loaded record
 * directly; setters change it and then commit, which marks it dirty and saves. Some changes go
 * further: a new name is copied to the network and the running game, a new audio volume to the
 * mixer, and a change of money raises an event. There is no second copy of the record here, so a
 * getter sees a change at once.
 */
#include "engine/audio/Mixer.h"
#include "engine/core/Text.h"
#include "game/Data/Ostrel_PlayerVehicles.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Ostrel_Events.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/Save/Ostrel_SaveGameManager.h"
#include "online/client/Network.h"
#include "online/server/Nicknames.h"

namespace Ostrel {
namespace {

// Returns a reference, so an assignment through it changes the loaded record but is not saved
// until Commit or Save.
Ostrel_SaveData& Record() { return Ostrel_SaveGameManager::LoadedData(); }

// The record is marked dirty before the save, so the save already sees it as changed.
void Commit() {
    Ostrel_SaveGameManager::MarkDirty();
    Save();
}

// T is deduced from the field and from the value, and both must agree: an int passed for a float
// field does not compile.
template <class T>
void Store(T Ostrel_SaveData::*field, T value) {
    Record().*field = std::move(value);
    Commit();
}

// UnlockVehicle and LockVehicle commit by themselves, so a list of 10 vehicles is saved 10 times.
void ForEachVehicle(void (*change)(int), std::string_view operation) {
    const Ostrel_PlayerVehicles* list = Ostrel_PlayerVehicles::Instance();
    if (!list) return DebugLogWarning("{}: Ostrel_PlayerVehicles instance not found.", operation);
    for (int index = 0; index < std::ssize(list->playerVehicles); ++index) change(index);
}

}  // namespace

void Save() { Ostrel_SaveGameManager::Save(); }
void Load() { Ostrel_SaveGameManager::Load(); }
bool IsFirstGameplay() { return Record().firstGameplay; }
// Stores false: the call marks the first gameplay as over.
void SetFirstGameplay() { Store(&Ostrel_SaveData::firstGameplay, false); }

std::string GetPlayerName() {
    // A name saved before may hold letters that the game cannot draw.
    const std::string& saved = Record().playerName;
    // A blank name is returned as it was saved; any other is cleaned on reading, and the record
    // itself stays unchanged.
    return Text::Trim(saved).empty() ? saved : Nicknames::Cleaned(saved);
}

void SetPlayerName(const std::string& typed) {
    // The name is taken as the server will show it to others, so that the player reads it in letters that the game
    // draws, and is long enough when that is: "张伟" is "zhāng wěi", and "   " would be nobody.
    if (!Nicknames::IsLongEnough(typed)) return DebugLogWarning("Player name must be at least 3 characters long.");
    const std::string playerName = Nicknames::Cleaned(typed);

    // Set without a commit of its own, since the Store on the next line saves both fields
    // together.
    Record().firstGameplay = false;
    Store(&Ostrel_SaveData::playerName, playerName);
    // The network, its manager and the spawned player hold the name too, so those that exist now
    // are updated as well.
    if (Net().IsReady()) Net().SetNickname(playerName);
    if (Ostrel_NetworkManager* network = Ostrel_NetworkManager::Instance()) network->playerName = playerName;
    if (const auto* game = Ostrel_GameplayManager::Instance(); game && game->player)
        game->player->playerName = playerName;
}

int GetMoney() { return Record().playerMoney; }

void ChangeMoney(int amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, as it could overflow an int. A balance of 2147483647 plus 100
    // is cut back to 2147483647.
    const int64_t sum = std::clamp<int64_t>(int64_t{GetMoney()} + amount, Limits::min(), Limits::max());
    Record().firstGameplay = false;
    Store(&Ostrel_SaveData::playerMoney, static_cast<int>(sum));
    // Raised after the store, so that listeners read the new balance.
    Ostrel_Events::Event_OnMoneyChanged();
}

int GetVehicle() { return Record().selectedVehicle; }
void SetVehicle(int vehicleIndex) { Store(&Ostrel_SaveData::selectedVehicle, vehicleIndex); }
bool IsOwnedVehicle(int vehicleIndex) { return Record().OwnsVehicle(vehicleIndex); }

void UnlockVehicle(int vehicleIndex) {
    Record().AddOwnedVehicle(vehicleIndex);
    Commit();
}

void LockVehicle(int vehicleIndex) {
    // Removes each entry with this index and does nothing if there is none.
    std::erase(Record().ownedVehicles, vehicleIndex);
    Commit();
}

void UnlockAllVehicles() { ForEachVehicle(UnlockVehicle, "UnlockAllVehicles"); }
void LockAllVehicles() { ForEachVehicle(LockVehicle, "LockAllVehicles"); }

// Returns the index as saved; StoredSceneOrDefault checks it against the scene list before a load.
int GetScene() { return Record().selectedScene; }
void SetScene(int sceneIndex) { Store(&Ostrel_SaveData::selectedScene, sceneIndex); }

// The callback notes the purchase in the record, then ChangeMoney takes the price and saves both
// at once. A price of 500 is passed on as -500. The caller must have checked beforehand that the
// money is enough.
void Buy(int price, const std::function<void(Ostrel_SaveData&)>& record) {
    record(Record());
    ChangeMoney(-price);
}

bool IsItemPurchased(const std::string& saveKey) { return Record().IsItemPurchased(saveKey); }
bool IsUpgradePurchased(const std::string& saveKey) { return Record().IsUpgradePurchased(saveKey); }

void PurchaseItem(const std::string& saveKey) {
    Record().PurchaseItem(saveKey);
    Commit();
}

void PurchaseUpgrade(const std::string& saveKey) {
    Record().PurchaseUpgrade(saveKey);
    Commit();
}

float GetAudioVolume() { return Record().audioVolume; }
float GetMusicVolume() { return Record().musicVolume; }
bool GetShadows() { return Record().shadows; }
bool GetImageEffects() { return Record().imageEffects; }
float GetDrawDistance() { return Record().drawDistance; }
int GetShadowResolution() { return Record().shadowResolution; }
int GetMaxRealtimeLights() { return Record().maxRealtimeLights; }
int GetAntialiasingMode() { return Record().antialiasingMode; }
bool GetSoftShadows() { return Record().softShadows; }
bool GetAutoHandbrake() { return Record().autoHandbrakeEnabled; }
// Its setter is with the traffic code, because a new density also changes the spawner's limit.
float GetTrafficDensity() { return Record().trafficDensity; }
bool GetPreferMultiplayer() { return Record().preferMultiplayer; }

// This setter and those down to SetPreferMultiplayer store and save the value without applying it
// or raising an event.
void SetMusicVolume(float volume) { Store(&Ostrel_SaveData::musicVolume, volume); }
void SetShadows(bool state) { Store(&Ostrel_SaveData::shadows, state); }
void SetImageEffects(bool state) { Store(&Ostrel_SaveData::imageEffects, state); }
void SetDrawDistance(float distance) { Store(&Ostrel_SaveData::drawDistance, distance); }
void SetShadowResolution(int level) { Store(&Ostrel_SaveData::shadowResolution, level); }
void SetMaxRealtimeLights(int count) { Store(&Ostrel_SaveData::maxRealtimeLights, count); }
void SetAntialiasingMode(int mode) { Store(&Ostrel_SaveData::antialiasingMode, mode); }
void SetSoftShadows(bool enabled) { Store(&Ostrel_SaveData::softShadows, enabled); }
void SetAutoHandbrake(bool enabled) { Store(&Ostrel_SaveData::autoHandbrakeEnabled, enabled); }
void SetPreferMultiplayer(bool prefer) { Store(&Ostrel_SaveData::preferMultiplayer, prefer); }

void SetAudioVolume(float volume) {
    Store(&Ostrel_SaveData::audioVolume, volume);
    // Applied at once, so the new volume is heard without waiting for a resume or a scene change.
    Mixer::SetVolume(volume);
}

}  // namespace Ostrel
