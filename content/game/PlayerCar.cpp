#include "content/game/PlayerCar.h"

#include "content/vehicles/PoseStream.h"
#include "content/vehicles/VehicleBuilder.h"
#include "engine/scene/Template.h"
#include "game/Scripts/Player/Ostrel_AutoHandbrake.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "online/client/Network.h"

namespace {

/// The developer panel makes computer-driven test cars for the room, a few at a time.
constexpr int kTestCarsOfRoom = 8;

/// A player drives one car, of whichever model.
int CarsAllowed(int owner) { return owner == Protocol::kRoom ? kTestCarsOfRoom : 1; }

void BuildPlayerCar(SceneObject& root, const std::string& name) {
    BuildVehicle(root, name, VehicleRole::Player);
    AddPoseStream(root);
    root.Add<Ostrel_Player>().vehicleSaveName = "Player_" + name;
    root.Add<Ostrel_AutoHandbrake>();
}

}  // namespace

void RegisterPlayerCar(const std::string& name) {
    const std::string resource = "Player Vehicles/" + name;
    Template::Register(resource, [name](SceneObject& root) { BuildPlayerCar(root, name); });
    Net().AllowTemplate(resource, {.kind = "Player Vehicles", .allowance = CarsAllowed});
}
