/*
 * Keeps track of the cars in the game, in a plain list and in a map by actor number. Local calls
 * and buffered RPCs both change these two, so registering and unregistering have to stand being
 * done twice for the same car. When a member leaves, the entries are removed by RPC on all
 * clients, and entries whose car is gone are swept out locally.
 */
#include "engine/core/Text.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager_Send.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "game/Scripts/UI/Ostrel_Widgets.h"

void Ostrel_GameplayManager::RegisterPlayer(Ostrel_Player& vehicle, int actorNumber) {
    // The spawning client registers its car directly and then again through its own RPC, so the
    // list must not take the car twice.
    if (std::ranges::count(allPlayers, Ref(&vehicle)) == 0) allPlayers.push_back(&vehicle);
    playersByActorNumber[actorNumber] = &vehicle;
}

void Ostrel_GameplayManager::UnregisterPlayer(const Ostrel_Player& vehicle, int actorNumber) {
    std::erase(allPlayers, &vehicle);
    // The number may belong to a newer car by now. Removing the old car must not take that entry
    // away.
    if (GetPlayerByActorNumber(actorNumber) == &vehicle) playersByActorNumber.erase(actorNumber);
}

void Ostrel_GameplayManager::SendUnregistration(int actorNumber) const {
    Send("RPC_UnregisterPlayer", To::AllBuffered, actorNumber);
}

Ostrel_Player* Ostrel_GameplayManager::GetPlayerByActorNumber(int actorNumber) const {
    const auto found = playersByActorNumber.find(actorNumber);
    // A null result means either that the number is unknown or that its car is gone, and callers
    // need not tell the two apart.
    return found == playersByActorNumber.end() ? nullptr : found->second.Get();
}

void Ostrel_GameplayManager::SetupNetworkPlayer(Ostrel_Player& vehicle, bool isLocal) {
    vehicle.isLocalPlayer = isLocal;
    const NetView* view = vehicle.NetViewComp();
    // Without a view or a known owner the car keeps the name it had.
    if (const NetPlayer* owner = view ? Net().FindPlayer(view->Owner()) : nullptr) vehicle.playerName = owner->nickname;
}

std::string Ostrel_GameplayManager::NameInToast(int actorNumber) {
    const NetPlayer* member = Net().FindPlayer(actorNumber);
    // The member may have left the room before the toast is shown.
    return member ? Ostrel_Widgets::MemberName(member->nickname) : "another player";
}

void Ostrel_GameplayManager::RPC_RegisterPlayer(int netViewID, int actorNumber) {
    const auto refuse = [netViewID](const char* reason) {
        Ostrel::DebugLogWarning("Ostrel Gameplay Manager: RPC_RegisterPlayer failed - {} {}", reason, netViewID);
    };
    const NetView* view = NetView::Find(netViewID);
    if (!view) return refuse("NetView not found for ID");
    Ostrel_Player* vehicle = view->Object().Get<Ostrel_Player>();
    if (!vehicle) return refuse("Ostrel_Player component not found on NetView");
    // The number comes with the message, the owner from the view itself. They must agree, or a car
    // would be filed under another player's number.
    if (view->Owner() != actorNumber) return refuse("another player owns NetView");

    SetupNetworkPlayer(*vehicle, view->IsMine());
    RegisterPlayer(*vehicle, actorNumber);
    Ostrel::DebugLog("Ostrel Gameplay Manager: Registered player {} via RPC (isLocal: {}, nickname: {})", actorNumber,
                     Text::Of(view->IsMine()), vehicle->playerName);
}

void Ostrel_GameplayManager::RPC_UnregisterPlayer(int actorNumber) {
    // Takes the entry out and keeps its car at hand for the list. A second call for the same actor
    // finds nothing and logs nothing.
    if (const auto entry = playersByActorNumber.extract(actorNumber)) {
        std::erase(allPlayers, entry.mapped());
        Ostrel::DebugLog("Ostrel Gameplay Manager: Unregistered player {} via RPC", actorNumber);
    }
    // Done even without an entry above, since a player can reserve a place and leave before the
    // car is registered.
    playerSpawnPositions.erase(actorNumber);
}

void Ostrel_GameplayManager::OnNetworkPlayerLeft() {
    CleanupDisconnectedPlayers();
    ClearReservationsOfDeparted();
}

void Ostrel_GameplayManager::CleanupDisconnectedPlayers() {
    // A copy, because the call also runs here.
    for (const auto& [actor, vehicle] : std::map(playersByActorNumber))
        if (actor != kNoActor && !Net().FindPlayer(actor)) SendUnregistration(actor);
    // Cars that no longer exist are dropped without a message, as each client can see this for
    // itself.
    std::erase(allPlayers, nullptr);
    std::erase_if(playersByActorNumber, [](const auto& entry) { return entry.second == nullptr; });
}
