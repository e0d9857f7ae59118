/*
 * Revives wrecked police cars once no other vehicle is near enough to notice. While the police AI
 * runs here, OnFrame scans allCops and hands each dead, unwatched car to RestoreCop. In
 * multiplayer the request goes to all clients by view id, and RPC_RestoreCop finds the car in the
 * local list; otherwise RestoreCopLocal runs directly. The list is filled from the children at
 * creation, so a car made later has to be added to it to be revived.
 */
#include "game/Scripts/AI/Ostrel_CopsManager.h"

#include "game/Scripts/AI/Ostrel_AI_Cop.h"
#include "game/Scripts/Ostrel.h"
#include "online/client/Network.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Motra.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

namespace {

constexpr float kSightDistance = 200;  ///< m

// Distance alone decides: a vehicle 199 m away behind a building still counts as a watcher. Other
// police cars do not, so they cannot hold up a revival.
bool IsWatched(const Ostrel_AI_Cop& cop, const Motra_SceneManager& registry) {
    return std::ranges::any_of(registry.allVehicles, [&](Motra_CarController* vehicle) {
        return vehicle && !Ostrel::IsCopCar(vehicle) &&
               Distance(vehicle->Object().Position(), cop.Object().Position()) < kSightDistance;
    });
}

}  // namespace

void Ostrel_CopsManager::GetAllCops() {
    const auto found = Object().GetAllInChildren<Ostrel_AI_Cop>(Search::InactiveToo);
    allCops.assign(found.begin(), found.end());
}

void Ostrel_CopsManager::AddNewCop(Ostrel_AI_Cop& newCop) { allCops.emplace_back(&newCop); }

void Ostrel_CopsManager::OnFrame() {
    if (Ostrel_AI_Cop::ShouldRunAI()) CheckCopsToRestore();
}

void Ostrel_CopsManager::CheckCopsToRestore() {
    const Motra_SceneManager* registry = Motra_SceneManager::Existing();
    if (!registry) return;
    for (Ostrel_AI_Cop* cop : allCops)
        if (cop && !cop->IsAlive() && !IsWatched(*cop, *registry)) RestoreCop(*cop);
}

void Ostrel_CopsManager::RestoreCop(Ostrel_AI_Cop& restoreCop) {
    const NetView* copView = restoreCop.NetViewComp();
    // A car without a view id of its own cannot be named to the other clients, so it is restored
    // here only.
    if (Ostrel::IsMultiplayer() && NetViewComp() && copView && copView->ViewId() != 0)
        NetViewComp()->Call("RPC_RestoreCop", To::All, copView->ViewId());
    else
        RestoreCopLocal(restoreCop);
}

void Ostrel_CopsManager::RestoreCopLocal(Ostrel_AI_Cop& restoreCop) {
    restoreCop.health = AOstrel_Vehicle::kFullHealth;
    restoreCop.SetControlWithLock(true);
    Motra_CarController* car = restoreCop.CarController();
    if (!car) return;
    Motra::Repair(*car);
    // Only the heading is kept; zero pitch and roll set an overturned car upright, and the 2 m
    // lift lets it drop onto its wheels.
    Motra::Transport(car, car->Object().Position() + kUp * 2.f, FromEuler(0, car->Object().Euler().y, 0));
}

void Ostrel_CopsManager::RPC_RestoreCop(int copViewID) {
    const auto found = std::ranges::find_if(allCops, [copViewID](const Ostrel_AI_Cop* cop) {
        return cop && cop->NetViewComp() && cop->NetViewComp()->ViewId() == copViewID;
    });
    // A cop that is already alive is left alone, so a repeated call does not lift a driving car.
    if (found == allCops.end())
        Ostrel::DebugLogWarning("CopsManager: Could not find cop with ViewID {} in allCops list.", copViewID);
    else if (!(*found)->IsAlive())
        RestoreCopLocal(**found);
}

void Ostrel_CopsManager::ListCalls(NetCalls& calls) {
    // The name must match the string that RestoreCop sends.
    calls.Add("RPC_RestoreCop", &Ostrel_CopsManager::RPC_RestoreCop, From::Master);
}

IOstrel_CheckEditorError::Errors Ostrel_CopsManager::CheckErrors() {
    if (!HasMissingEntry(allCops)) return {};
    return {"Missing or null cop found in the list! The list will be refreshed automatically."};
}
