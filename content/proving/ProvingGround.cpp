/*
 * Assembles the driving scene from its parts and reads from a data asset which cars to place in
 * it.
 */
#include "content/proving/ProvingGround.h"

#include "content/dashboard/Dashboard.h"
#include "content/vehicles/CameraRig.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

namespace {

struct Choices : Asset {
    Shared<Template> car;
    Shared<Template> rival;  ///< none leaves the skid pad empty
    FIELDS(car, rival)
};

}  // namespace

void ProvingGround::Register() {
    Resources::AddData<Choices>("ProvingGround");
    RegisterRival();
}

void ProvingGround::BuildScene() {
    BuildScenery();
    BuildYard();
    AddDrivingCamera();
    AddDashboard();
    if (const Shared<Template>& car = Resources::Load<Choices>("ProvingGround")->car) car->Instantiate();
    const Pose loopStart = BuildLoop();
    // The loop is built even when no rival is chosen; a rival starts at the loop's first point.
    if (const Shared<Template>& rival = Resources::Load<Choices>("ProvingGround")->rival)
        rival->Instantiate({.pose = loopStart});
}
