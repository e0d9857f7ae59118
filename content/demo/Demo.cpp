/*
 * Builds the demo scenes and registers the cars and data they draw on. Most builders lay out the
 * scenery, then add the camera, the dashboard and a car through AddPlayer, and then the panel or
 * props that the scene is about. Where a panel hands out the cars, BuildWithoutPlayer takes the
 * place of AddPlayer. Register must have run before a scene is built, because AddCar loads the
 * templates it makes.
 */
#include "content/demo/Demo.h"

#include "content/city/City.h"
#include "content/city/CitySites.h"
#include "content/dashboard/Dashboard.h"
#include "content/props/Props.h"
#include "content/proving/ProvingGround.h"
#include "content/vehicles/CameraRig.h"
#include "content/vehicles/VehicleBuilder.h"
#include "content/vehicles/Vehicles.h"
#include "engine/render/Camera.h"
#include "vehicle/Data/Motra_DemoScenes.h"
#include "vehicle/Data/Motra_DemoVehicles.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"
#include "vehicle/Scripts/Camera/Motra_CameraCarSelection.h"
#include "vehicle/Scripts/Camera/Motra_ShowroomCamera.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/UI/Motra_UIManager.h"
#include "vehicle/Scripts/UI/Motra_UI_MobileDrag.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

namespace {

constexpr Vec3 kCarMiddle{0, 0.7f, 0};

// The name comes without its folder and must be one of `kPlayerCars`: "Hatchback" loads "Demo
// Vehicles/Hatchback".
SceneObject& AddCar(const std::string& name, const Pose& pose) {
    return Resources::Load<Template>("Demo Vehicles/" + name)->Instantiate({.pose = pose});
}

/// The driving camera with all its views, and the dashboard.
Motra_UIManager& AddDriving() {
    AddDrivingCamera().Get<Motra_Camera>()->useTopCameraMode = true;
    return AddDashboard();
}

/// Returns the dashboard's canvas.
SceneObject& AddPlayer(const Pose& start = {}) {
    Motra_UIManager& hud = AddDriving();
    hud.spawnVehicles = &Demo::AddSpawnPanel(hud.Object());
    AddCar("Hatchback", start);
    return hud.Object();
}

void BuildMenu() {
    BuildCity(TimeOfDay::Day);
    const Pose& spot = CitySites::OfCity().spawn;
    // The car is only on show behind the menu, so it must not answer to the controls.
    AddCar("Supercar", spot).Get<Motra_CarController>()->canControl = false;

    SceneObject& rig = SceneObject::Create("Showroom camera");
    rig.SetPosition(spot.position + Vec3(8, 2, 0));
    // It looks past the car's left, which leaves that side to the menu.
    rig.AddChild("Camera", {-1.9f, 0, 0}).Add<Camera>([](Camera& camera) {
        camera.fieldOfView = 42;
        camera.antialiasing = Antialiasing::Fast;
    });
    // Sits on the rig and not on the camera's own object, so the sideways offset of the camera
    // stays separate from the orbit.
    auto& showroom = rig.Add<Motra_ShowroomCamera>();
    showroom.target = &SceneObject::Create("Showroom spot");
    // Aims 0.7 above the spawn point, at the body of the car and not at the ground beneath it.
    showroom.target->SetPosition(spot.position + kCarMiddle);
    showroom.orbitX = 230;
    showroom.orbitY = 9;
    Ui::AddBox(Ui::AddCanvas("Showroom"), "Orbit").Object().Add<Motra_UI_MobileDrag>();
    Demo::AddMenu();
}

void BuildCityDrive() {
    BuildCity(TimeOfDay::Day);
    Props::AddToCity();
    AddPlayer(CitySites::OfCity().spawn);
}

/// For a scene whose panel decides which car the player has. Returns the dashboard's canvas.
SceneObject& BuildWithoutPlayer() {
    ProvingGround::BuildScenery();
    Motra_UIManager& hud = AddDriving();
    // Without this, a car that a panel puts into the scene could become the player's merely by
    // being the latest one.
    Motra_SceneManager::Instance().registerLastVehicleAsPlayer = false;
    return hud.Object();
}

void BuildCarSelection() {
    SceneObject& canvas = BuildWithoutPlayer();
    SceneObject& spot = SceneObject::Create("Selection spot");
    auto& orbit = Scenes::Find<Motra_Camera>()->Object().Add<Motra_CameraCarSelection>();
    // The camera circles a point 0.7 above the spot, while the panel gets the spot itself, at
    // ground level.
    orbit.target = &spot.AddChild("Middle", kCarMiddle);
    orbit.distance = 6.5f;
    Demo::AddSelectionPanel(canvas, spot);
}

void BuildApi() {
    Demo::AddApiPanel(BuildWithoutPlayer());
    // There is no car to follow at first, so the camera gets a place by hand: 8 back from the
    // origin and 1.8 up.
    Scenes::Find<Motra_Camera>()->Object().SetPosition({0, 1.8f, -8});
}

void BuildOverride() {
    ProvingGround::BuildScenery();
    Demo::AddOverridePanel(AddPlayer());
}

void BuildTelemetry() {
    ProvingGround::BuildScenery();
    AddPlayer();
    const Motra_Settings& settings = Motra_GenericComponent::MotraSettings();
    // This scene needs the telemetry even if the settings leave it out. With the setting on
    // nothing is added here, which avoids a second one.
    if (!settings.useTelemetry) settings.MotraTelemetry->Instantiate();
}

/// The straight, with one prop after another on it. One that sends a car elsewhere sends it back to the start.
void BuildCourse(std::string_view hint, std::initializer_list<const char*> props) {
    constexpr float kSpacing = 45;
    SceneObject& scenery = ProvingGround::BuildScenery();
    Vec3 place{};
    for (const char* prop : props) {
        // Moves on before placing, so the first prop stands at 45 and the start at 0 stays free.
        // The five props of BuildDamage stand at 45, 90, 135, 180 and 225.
        place.z += kSpacing;
        // Only a prop with a child of this name sends cars elsewhere; the others are left as
        // placed. The new destination is the origin, where AddPlayer puts the car by default,
        // raised by 0.3 to keep the car clear of the ground.
        if (SceneObject* destination = Props::Place(prop, scenery, {place}).FindChild("Destination"))
            destination->SetPose({kUp * 0.3f});
    }
    Demo::AddSign({-9, 2.5f, 18}, hint);
    AddPlayer();
}

// The order of the list is the order along the road, so the repair station comes after everything
// that does damage.
void BuildDamage() { BuildCourse("Repairs come last", {"Hammer", "Press", "Shredder", "SpikeStrip", "RepairStation"}); }

void BuildTransport() { BuildCourse("The gate leads back", {"FuelBay", "Teleporter"}); }

void BuildCustomization() {
    ProvingGround::BuildScenery();
    Demo::AddCustomizationPads(AddPlayer());
}

void BuildComputerDriver() {
    ProvingGround::BuildScenery();
    const Pose start = ProvingGround::BuildLoop();
    // The rival takes the start of the loop itself. The player begins 10 behind it along the
    // loop's own heading and faces the same way, whichever way the loop starts.
    AddPlayer({start.position - start.rotation * kForward * 10.f, start.rotation});
    Resources::Load<Template>("ProvingGround/Rival")->Instantiate({.pose = start});
}

}  // namespace

void Demo::Register() {
    // The recipe keeps its own copy of the name, since it runs when a car is instantiated, long
    // after the loop has moved on.
    for (const std::string name : kPlayerCars)
        Template::Register("Demo Vehicles/" + name, [name](SceneObject& root) {
            const VehicleBuild build = BuildVehicle(root, name, VehicleRole::Player);
            AddDriverFigure(build);
            // Parts are free here, and must not reach the game's car of that name.
            build.car.Customizer()->saveFileName = "Demo_" + name;
        });
    // The names are put together when asked for, with the same prefix as the templates above; the
    // two must change together.
    Resources::AddNames("demo car", [] {
        std::vector<std::string> names;
        for (const std::string name : kPlayerCars) names.push_back("Demo Vehicles/" + name);
        return names;
    });
    Resources::AddData<Motra_DemoVehicles>("Motra_DemoVehicles");
    Resources::AddData<Motra_DemoScenes>("Motra_DemoScenes");
}

// The builders are handed over without being called, so nothing of a scene is built here.
void Demo::AddScenes() {
    Scenes::Add("DemoMenu", BuildMenu);
    Scenes::Add("DemoCity", BuildCityDrive);
    Scenes::Add("DemoCarSelection", BuildCarSelection);
    Scenes::Add("DemoAPI", BuildApi);
    Scenes::Add("DemoOverrideInputs", BuildOverride);
    Scenes::Add("DemoTelemetry", BuildTelemetry);
    Scenes::Add("DemoDamage", BuildDamage);
    Scenes::Add("DemoTransport", BuildTransport);
    Scenes::Add("DemoCustomization", BuildCustomization);
    Scenes::Add("DemoComputerDriver", BuildComputerDriver);
}
