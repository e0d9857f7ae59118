#include "content/game/Gameplay.h"

#include "game/Scripts/Managers/Ostrel_NetworkManager.h"
#include "online/client/NetView.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"

namespace {

Ostrel_SpawnPoint& AddSpawnPoint(SceneObject& parent, std::string name, const Pose& pose) {
    return parent.AddChild(std::move(name), pose.position, pose.rotation).Add<Ostrel_SpawnPoint>();
}

}  // namespace

Ostrel_GameplayManager& AddGameplay(const Pose& spawn, std::span<const Pose> roomSpawns) {
    // Or the cars of other players would take the camera.
    Motra_SceneManager::Instance().registerLastVehicleAsPlayer = false;

    SceneObject::Create("Ostrel_NetworkManager").Add<Ostrel_NetworkManager>();
    SceneObject& root = SceneObject::Create("Ostrel_GameplayManager");
    root.Add<NetView>();
    auto& game = root.Add<Ostrel_GameplayManager>();
    game.spawnPoint = &AddSpawnPoint(root, "Spawn", spawn);
    for (const Pose& pose : roomSpawns) game.multiplayerSpawnPoints.push_back(&AddSpawnPoint(root, "Room spawn", pose));
    game.minSafeSpawnDistance = 3;  // with the buffer of a switch, a car's length
    return game;
}
