#pragma once

#include "online/client/NetCalls.h"
#include "online/client/RoomListener.h"

class Flox_CarController;
class Flox_TrafficSpawner;

/// Beside the spawner and a view: tells the room which cars the master activates and deactivates, and sends a player
/// who joins the state of them all.
class Flox_TrafficSpawnerNetSync : public Component, public NetCallable, public RoomListener {
    COMPONENT(Flox_TrafficSpawnerNetSync, Component)
public:
    struct VehicleStateData {
        bool isEnabled = false;
        Vec3 position;
        Quat rotation;
        FIELDS(isEnabled, position, rotation)
    };

    Ref<Flox_TrafficSpawner> trafficSpawner;
    std::map<int, VehicleStateData> vehicleStates;  ///< by view id; on the master only

    // These do nothing unless this client is the master and the car is shared.
    void TrackInitialVehicleState(const Flox_CarController& car);
    void OnVehicleEnable(const Flox_CarController& car, Vec3 position, Quat rotation);
    void OnVehicleDisable(const Flox_CarController& car);

    void ListCalls(NetCalls& calls) override;
    FIELDS(trafficSpawner, vehicleStates)

private:
    using Floats = std::vector<float>;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerJoined(const NetPlayer& player) override;
    void OnRoomLeft() override { vehicleStates.clear(); }
    void OnMasterChanged(const NetPlayer&) override { vehicleStates.clear(); }

    Routine SendStateLater(int actor);
    void RefreshVehicleStateSnapshots();
    void SendState(const NetPlayer& player);

    void RPC_EnableVehicle(int viewID, Vec3 position, Quat rotation);
    void RPC_DisableVehicle(int viewID);
    void RPC_ReceiveTrafficState(const std::vector<int>& viewIDs, const std::vector<bool>& enabledStates,
                                 const Floats& positionsX, const Floats& positionsY, const Floats& positionsZ,
                                 const Floats& rotationsX, const Floats& rotationsY, const Floats& rotationsZ,
                                 const Floats& rotationsW);
};
