/*
 * Defines the police car as a template and sets out a scene's fleet: AddPolice makes the manager's
 * object first, then asks for one car per bay.
 */
#include "content/game/Police.h"

#include "content/vehicles/ComputerDriver.h"
#include "content/vehicles/PoseStream.h"
#include "engine/scene/Template.h"
#include "game/Scripts/AI/Ostrel_AI_Cop.h"
#include "game/Scripts/AI/Ostrel_AI_CopNetSync.h"
#include "game/Scripts/AI/Ostrel_CopsManager.h"
#include "game/Scripts/Ostrel.h"
#include "online/client/NetView.h"

namespace {

void BuildPoliceCar(SceneObject& root) {
    AddComputerDriver(BuildVehicle(root, "Police", VehicleRole::Police), "Police");
    AddPoseStream(root);
    root.Add<Ostrel_AI_Cop>().ApplyDefaults();
    root.Add<Ostrel_AI_CopNetSync>();
}

}  // namespace

void RegisterPolice() { Template::Register("AI Vehicles/Police", BuildPoliceCar); }

void AddPolice(std::span<const Pose> bays) {
    SceneObject& fleet = SceneObject::Create("Ostrel_CopsManager");
    fleet.Add<NetView>();
    fleet.Add<Ostrel_CopsManager>();
    // CreateCop takes just a position, so the heading is set afterwards. A null result leaves that
    // bay empty and the loop goes on.
    for (const Pose& bay : bays)
        if (SceneObject* car = Ostrel::CreateCop(bay.position)) car->SetRotation(bay.rotation);
}
