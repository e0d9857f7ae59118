/*
 * Puts the choices for changing a car's looks and performance on offer and fits them to a
 * particular model. RegisterCustomization names the wheel and manager templates and the asset of
 * setups; AddCustomization makes the managers under a customizer, then gives them this car's
 * paint, wheel scale, spoilers, sirens, decal places and neon. The managers have to exist before
 * any fitting, because the fitting steps get them from the customizer. Spoilers, sirens and decals
 * end up under the model's body, and what is not yet chosen stays switched off.
 */
#include "content/vehicles/Customization.h"

#include "content/cars/Liveries.h"
#include "content/vehicles/Lights.h"
#include "vehicle/Data/Motra_CustomizationSetups.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_UpgradeManagers.h"

namespace {

const Motra_Settings& Settings() { return Motra_GenericComponent::MotraSettings(); }

void RegisterWheels() {
    // The builder runs long after this loop has ended, so it captures the style by value.
    for (const RimStyle style : {RimStyle::FiveSpoke, RimStyle::TwinSpoke, RimStyle::Mesh, RimStyle::Turbine,
                                 RimStyle::OffRoad, RimStyle::DeepDish, RimStyle::Steel})
        Template::Register("Wheels/" + EnumName(style), [style](SceneObject& root) {
            AddWheelModel(root.AddChild("Model", {}, FromEuler(0, 180, 0)), style);
        });
}

// The builder adds the manager and then lets equip fill it in, if there is one. Callers name the
// Manager type outright, which lets a lambda without captures convert to the function pointer; a
// lambda with captures would not compile.
template <class Manager>
void RegisterManager(const std::string& name, void (*equip)(Manager&) = nullptr) {
    Template::Register("Customization/" + name, [equip](SceneObject& root) {
        Manager& manager = root.Add<Manager>();
        if (equip) equip(manager);
    });
}

void RegisterManagers() {
    RegisterManager<Motra_VehicleUpgrade_CustomizationManager>("Tuning");
    RegisterManager<Motra_VehicleUpgrade_SirenManager>("Sirens");
    RegisterManager<Motra_VehicleUpgrade_SpoilerManager>("Spoilers");
    RegisterManager<Motra_VehicleUpgrade_UpgradeManager>("Upgrades");
    RegisterManager<Motra_VehicleUpgrade_WheelManager>("Wheels");
    RegisterManager<Motra_VehicleUpgrade_PaintManager>("Paints", [](auto& manager) { manager.ApplyDefaults(); });
    RegisterManager<Motra_VehicleUpgrade_DecalManager>("Decals", [](auto& manager) {
        manager.decals = Resources::LoadFolder<Material>("Decals");
        manager.decal_Null = Settings().defaultDecalMaterial;
    });
    RegisterManager<Motra_VehicleUpgrade_NeonManager>("Neons", [](auto& manager) {
        manager.neons = Resources::LoadFolder<Material>("Neons");
        manager.neon_Null = Settings().defaultNeonMaterial;
    });
}

// Builds every style for this car by its name, so that choosing one later only has to switch it
// on.
void FitSpoilers(const VehicleBuild& build, Motra_VehicleUpgrade_SpoilerManager& manager) {
    SceneObject& rack = manager.Object().AddChild("Spoilers");
    for (int style = 0; style < kSpoilerStyles; ++style) {
        auto& spoiler = BuildSpoiler(rack, build.name, style).Object().Add<Motra_VehicleUpgrade_Spoiler>();
        spoiler.index = 0;
        spoiler.ApplyDefaults();
    }
    // The manager gathers and disables the spoilers while the rack is still below its own object.
    // Moving the rack to the body first would take them out from under it.
    manager.GetAllSpoilers();
    manager.DisableAll();
    rack.SetLayerWithChildren(build.root.Layer());
    rack.SetParent(build.model.body);  // to lean with it
}

// Follows the order of FitSpoilers: build, gather, disable, then move to the body. The rack stands
// at the model's siren position, so each style is built around its own origin.
void FitSirens(const VehicleBuild& build, Motra_VehicleUpgrade_SirenManager& manager) {
    SceneObject& rack = manager.Object().AddChild("Sirens", build.model.siren);
    for (int style = 0; style < kSirenStyles; ++style) {
        SceneObject& siren = rack.AddChild("Siren" + std::to_string(style));
        siren.Add<Motra_VehicleUpgrade_Siren>();
        // The lights are set going here, while DisableAll below decides that no siren shows at
        // first.
        AddSirenLights(siren, BuildSiren(siren, style)).SetSiren(true);
    }
    manager.GetAllSirens();
    manager.DisableAll();
    rack.SetLayerWithChildren(build.root.Layer());
    rack.SetParent(build.model.body);
}

// Decals fall on these layers only, and neon on all the others. A part that has its own detachable
// layer still counts as body.
LayerMask BodyLayers() {
    return LayerMask::Only(Layers::Named(Settings().MotraLayer)) |
           LayerMask::Only(Layers::Named(Settings().MotraDetachablePartLayer));
}

void AddProjector(SceneObject& object, const CarModel::DecalPlace& place, LayerMask receivers) {
    object.SetLocalPose(place.pose);
    // A projector starts inactive, so nothing is cast until its object is switched on.
    object.SetActive(false);
    Decal& projector = object.Add<Decal>();
    projector.size = place.size;
    projector.receivers = receivers;
}

// A livery's right edge belongs at the front of the car, wherever it is put.
CarModel::DecalPlace Lengthways(const CarModel::DecalPlace& top) {
    // Looks straight down with the car's left as the top of the picture, which brings its right
    // edge to the front. That is a quarter turn, so width and length change places: 1.4 by 0.9
    // becomes 0.9 by 1.4, and the depth stays.
    return {{top.pose.position, LookAlong(-kUp, -kRight)}, {top.size.y, top.size.x, top.size.z}};
}

// The negative width flips the picture. Seen from the left, the front of the car is on the
// viewer's left, so an unflipped right edge would point to the back.
CarModel::DecalPlace Mirrored(const CarModel::DecalPlace& side) { return {side.pose, side.size * Vec3(-1, 1, 1)}; }

// The right side is the one place that needs no change, as its right edge already points forward.
void FitDecals(const CarModel& model, Motra_VehicleUpgrade_DecalManager& manager) {
    SceneObject& holder = model.body->AddChild("Decals");
    const auto add = [&](const char* name, const CarModel::DecalPlace& place) {
        SceneObject& object = holder.AddChild(name);
        AddProjector(object, place, BodyLayers());
        return &object.Add<Motra_VehicleUpgrade_Decal>();
    };
    manager.decalFront = add("Front", Lengthways(model.frontDecal));
    manager.decalBack = add("Back", Lengthways(model.backDecal));
    manager.decalLeft = add("Left", Mirrored(model.leftDecal));
    manager.decalRight = add("Right", model.rightDecal);
}

}  // namespace

void RegisterCustomization() {
    RegisterLiveries();
    RegisterWheels();
    RegisterManagers();
    Resources::AddData<Motra_CustomizationSetups>("Motra_CustomizationSetups");
}

void AddCustomization(const VehicleBuild& build) {
    auto& customizer = build.AddModule<Motra_Customizer>();
    customizer.ApplyDefaults();
    const Motra_CustomizationSetups& setups = *Motra_CustomizationSetups::Instance();
    // Each manager takes its template's name and becomes a child of the customizer, which the
    // getters below then ask for it.
    for (const Shared<Template>& manager : {setups.paints, setups.wheels, setups.upgrades, setups.spoilers,
                                            setups.sirens, setups.customization, setups.decals, setups.neons})
        manager->Instantiate({.parent = &customizer.Object()}).name = manager->Name();

    const CarModel& model = build.model;
    const CarModel::Wheel& wheel = model.wheels.front();
    customizer.PaintManager()->paints.front()->paintMaterial = model.paint;
    // Width scales along the axle and radius across it in both directions. A front wheel 1.2 times
    // as wide as the model wheel and 1.1 times its radius gives 1.2, 1.1, 1.1, and this one scale
    // serves all the wheels.
    customizer.WheelManager()->wheelScale = {wheel.width / kModelWheelWidth, Vec2(wheel.radius / kModelWheelRadius)};
    FitSpoilers(build, *customizer.SpoilerManager());
    FitSirens(build, *customizer.SirenManager());
    FitDecals(model, *customizer.DecalManager());
    // The inverted mask keeps the glow on the ground and surroundings and off the car itself.
    AddProjector(customizer.NeonManager()->Neon().Object(), model.neon, ~BodyLayers());
}
