#include "content/missions/Rivals.h"

#include "content/cars/CarModel.h"
#include "content/vehicles/ComputerDriver.h"
#include "content/vehicles/PoseStream.h"
#include "engine/render/MeshRenderer.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Missions/Base/AOstrel_RivalMission.h"
#include "online/client/Network.h"

namespace {

std::string ResourceName(const std::string& name) { return "AI Vehicles/" + name; }

/// Each contest makes one car of each of its rivals' templates.
int RivalsAllowed(int owner) { return owner != Protocol::kRoom && AOstrel_RivalMission::MayMakeRivals(owner); }

void Repaint(const VehicleBuild& build, Color color) {
    const auto paint = std::make_shared<Material>(*build.model.paint);
    paint->color = color;
    for (MeshRenderer* renderer : build.root.GetAllInChildren<MeshRenderer>(Search::InactiveToo))
        std::ranges::replace(renderer->materials, build.model.paint, paint);
}

}  // namespace

Status CheckRival(const RivalPlan& plan, const std::string& field, float startAt, float length) {
    if (std::ranges::count(kCarModelNames, plan.car) == 0)
        return Fail("'{}.car': {} is none of {}", field, plan.car, fmt::join(kCarModelNames, ", "));
    if (!(plan.ahead >= 0 && startAt + plan.ahead < length))
        return Fail("'{}.ahead': {} m, from {} m along a route of {:.0f} m", field, plan.ahead, startAt, length);
    return {};
}

std::string RivalName(const std::string& planName, const std::string& role) {
    if (planName == "Missions/Race" || planName == "Missions/Pursuit") return role;
    return fmt::format("{} ({})", role, planName.substr(planName.find('/') + 1));
}

void RegisterRival(const std::string& name, std::function<void(SceneObject&)> build) {
    Template::Register(ResourceName(name), std::move(build));
    Net().AllowTemplate(ResourceName(name), {.allowance = RivalsAllowed});
}

Shared<Template> RivalTemplate(const std::string& name) { return Resources::Load<Template>(ResourceName(name)); }

void BuildRival(SceneObject& root, const RivalPlan& plan) {
    const VehicleBuild build = BuildVehicle(root, plan.car, VehicleRole::Rival);
    Repaint(build, plan.paint);
    AddComputerDriver(build, plan.driver);
    AddPoseStream(root);
    root.Get<NetView>()->transferable = true;
}
