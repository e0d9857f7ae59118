#include "content/proving/ProvingGround.h"

#include "content/vehicles/CameraRig.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

namespace {

struct Choices : Asset {
    Shared<Template> car;
    FIELDS(car)
};

}  // namespace

void ProvingGround::Register() { Resources::AddData<Choices>("ProvingGround"); }

void ProvingGround::BuildScene() {
    BuildScenery();
    AddDrivingCamera();
    if (const Shared<Template>& car = Resources::Load<Choices>("ProvingGround")->car) car->Instantiate();
}
