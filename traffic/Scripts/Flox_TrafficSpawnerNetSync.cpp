/*
 * Mirrors the master's switching of traffic cars on the other clients, with view ids to name the
 * cars. For each change the master notes the state in vehicleStates, calls the RPC method directly
 * for itself and sends the same call to the others. A player who joins gets one message with all
 * shared cars after a delay, built from a fresh snapshot, so it holds the positions of that moment
 * and not those of the last activation. On the receiving side, ids that lead to no traffic car are
 * skipped.
 */
#include "traffic/Scripts/Flox_TrafficSpawnerNetSync.h"

#include "engine/core/Log.h"
#include "online/client/Network.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"

namespace {

constexpr double kJoinerDelay = 3;  // s, for the cars to be created there

/// 0 unless this client is the master and the car is shared.
int IdToReport(const Flox_CarController& car) {
    const NetView* view = car.Object().Get<NetView>();
    return view && Net().IsMaster() ? view->ViewId() : 0;
}

/// Null also for a view that is not a traffic car's, so that no call can move or hide anything else.
Flox_CarController* CarOf(int viewId) {
    const NetView* view = NetView::Find(viewId);
    return view ? view->Object().Get<Flox_CarController>() : nullptr;
}

void Show(Flox_CarController& car, Vec3 position, Quat rotation) {
    // The pose comes before the activation, so that whatever runs on activation finds the car in
    // its new place. The rotation can come from a message, so it need not have unit length until
    // it is normalized.
    car.Object().SetPose({position, Normalized(rotation)});
    car.Object().SetActive(true);
}

}  // namespace

void Flox_TrafficSpawnerNetSync::OnCreate() {
    trafficSpawner = Object().Get<Flox_TrafficSpawner>();
    if (trafficSpawner) return;
    Log::Error("Flox_TrafficSpawnerNetSync requires Flox_TrafficSpawner component on the same GameObject!");
    SetEnabled(false);
}

void Flox_TrafficSpawnerNetSync::OnEnable() { Net().AddListener(this); }

void Flox_TrafficSpawnerNetSync::OnDisable() { Net().RemoveListener(this); }

void Flox_TrafficSpawnerNetSync::ListCalls(NetCalls& calls) {
    // These strings have to match the ones given to Call and CallPlayer below, so rename both
    // together.
    calls.Add("RPC_EnableVehicle", &Self::RPC_EnableVehicle, From::Master);
    calls.Add("RPC_DisableVehicle", &Self::RPC_DisableVehicle, From::Master);
    calls.Add("RPC_ReceiveTrafficState", &Self::RPC_ReceiveTrafficState, From::Master);
}

void Flox_TrafficSpawnerNetSync::TrackInitialVehicleState(const Flox_CarController& car) {
    const SceneObject& object = car.Object();
    // An id of 0 means there is nothing to report, and so it does not become a key.
    if (const int id = IdToReport(car))
        vehicleStates[id] = {object.IsActiveSelf(), object.Position(), object.Rotation()};
}

void Flox_TrafficSpawnerNetSync::OnVehicleEnable(const Flox_CarController& car, Vec3 position, Quat rotation) {
    const int id = IdToReport(car);
    if (id == 0) return;
    vehicleStates[id] = {true, position, rotation};
    // The call to the others leaves this client out, so it is made here directly. If the spawner's
    // object has no view, the change stays local.
    RPC_EnableVehicle(id, position, rotation);
    if (NetView* view = Object().Get<NetView>()) view->Call("RPC_EnableVehicle", To::Others, id, position, rotation);
}

void Flox_TrafficSpawnerNetSync::OnVehicleDisable(const Flox_CarController& car) {
    const int id = IdToReport(car);
    if (id == 0) return;
    vehicleStates[id] = {false, car.Object().Position(), car.Object().Rotation()};
    RPC_DisableVehicle(id);
    if (NetView* view = Object().Get<NetView>()) view->Call("RPC_DisableVehicle", To::Others, id);
}

void Flox_TrafficSpawnerNetSync::OnPlayerJoined(const NetPlayer& player) {
    // Hands over the actor number, not the player, because the routine goes on after this call and
    // the reference may not stay good that long.
    if (Net().IsMaster()) Start(SendStateLater(player.actor));
}

Routine Flox_TrafficSpawnerNetSync::SendStateLater(int actor) {
    co_await Seconds(kJoinerDelay);
    // Much can change during the wait. The snapshot is taken anew, and the player is looked up
    // again and skipped if gone. If this client has stopped being the master, IdToReport gives 0
    // for every car, so the list stays empty and nothing is sent.
    RefreshVehicleStateSnapshots();
    const NetPlayer* player = Net().FindPlayer(actor);
    if (player && !vehicleStates.empty()) SendState(*player);
}

void Flox_TrafficSpawnerNetSync::RefreshVehicleStateSnapshots() {
    // Starting from nothing also drops cars that have left the pool since they were noted.
    vehicleStates.clear();
    for (const Flox_CarController* car : trafficSpawner->spawnedTrafficVehicles)
        if (car) TrackInitialVehicleState(*car);
}

void Flox_TrafficSpawnerNetSync::SendState(const NetPlayer& player) {
    NetView* view = Object().Get<NetView>();
    if (!view) return;
    std::vector<int> ids;
    std::vector<bool> enabled;
    // One list per component, in the order x, y, z and, for rotations, w. Entry i of each list
    // belongs to ids[i]: a first car at (1, 2, 3) puts 1, 2 and 3 at index 0 of the three position
    // lists.
    std::array<Floats, 3> positions;
    std::array<Floats, 4> rotations;
    for (const auto& [id, state] : vehicleStates) {
        ids.push_back(id);
        enabled.push_back(state.isEnabled);
        const Vec4 rotation(state.rotation.x, state.rotation.y, state.rotation.z, state.rotation.w);
        for (int i = 0; i < 3; ++i) positions[i].push_back(state.position[i]);
        for (int i = 0; i < 4; ++i) rotations[i].push_back(rotation[i]);
    }
    // The arguments follow the parameter order of RPC_ReceiveTrafficState. As seven of them have
    // the same type, a swap would still compile.
    view->CallPlayer("RPC_ReceiveTrafficState", player.actor, ids, enabled, positions[0], positions[1], positions[2],
                     rotations[0], rotations[1], rotations[2], rotations[3]);
    Log::Info("[Flox Traffic] Sent traffic state ({} vehicles) to player {}", ids.size(), player.nickname);
}

void Flox_TrafficSpawnerNetSync::RPC_EnableVehicle(int viewID, Vec3 position, Quat rotation) {
    Flox_CarController* car = CarOf(viewID);
    if (!car) return;
    Show(*car, position, rotation);
    // Comes after Show, so the car is already active and in place when it is pushed off.
    car->PushOff();
}

void Flox_TrafficSpawnerNetSync::RPC_DisableVehicle(int viewID) {
    if (const Flox_CarController* car = CarOf(viewID)) car->Object().SetActive(false);
}

void Flox_TrafficSpawnerNetSync::RPC_ReceiveTrafficState(const std::vector<int>& viewIDs,
                                                         const std::vector<bool>& enabledStates,
                                                         const Floats& positionsX, const Floats& positionsY,
                                                         const Floats& positionsZ, const Floats& rotationsX,
                                                         const Floats& rotationsY, const Floats& rotationsZ,
                                                         const Floats& rotationsW) {
    // The loop below reads all lists with the same index, so one of another length rejects the
    // whole message before any car is touched. With 3 ids but 2 x positions, index 2 would read
    // past the end.
    for (size_t size : {enabledStates.size(), positionsX.size(), positionsY.size(), positionsZ.size(),
                        rotationsX.size(), rotationsY.size(), rotationsZ.size(), rotationsW.size()})
        if (size != viewIDs.size()) return;

    for (size_t i = 0; i < viewIDs.size(); ++i) {
        Flox_CarController* car = CarOf(viewIDs[i]);
        // Quat takes w first here, although the message carries it last. A car that is off in the
        // master's snapshot is hidden without being moved.
        if (car && enabledStates[i])
            Show(*car, {positionsX[i], positionsY[i], positionsZ[i]},
                 Quat(rotationsW[i], rotationsX[i], rotationsY[i], rotationsZ[i]));
        else if (car)
            car->Object().SetActive(false);
    }
    Log::Info("[Flox Traffic] Received traffic state for {} vehicles.", viewIDs.size());
}
