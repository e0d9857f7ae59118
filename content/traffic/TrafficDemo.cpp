/*
 * Puts together the traffic demo: a city by day with a spawner, a chase camera and a panel of
 * controls. The panel's widgets call straight into one Flox_Demo, which in turn is given pointers
 * to the widgets it has to read or update. BuildCamera and BuildPanel are the builders behind two
 * registered templates, and BuildScene reaches those templates through the settings, so traffic
 * must be registered before the scene is built.
 */
#include "content/traffic/TrafficDemo.h"

#include "content/city/CitySites.h"
#include "content/traffic/Traffic.h"
#include "content/traffic/TrafficPlan.h"
#include "content/ui/Kit.h"
#include "engine/audio/SoundListener.h"
#include "engine/render/Camera.h"
#include "traffic/Data/Flox_Settings.h"
#include "traffic/Scripts/Flox_Demo.h"
#include "traffic/Scripts/Flox_DemoCamera.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"

using namespace Ui;

namespace {

constexpr int kStartingCap = 20, kHighestCap = 70;
constexpr int kPoolFactor = 3;  // enough for the stress test
constexpr float kSliderWidth = 170;

Slider& AddRange(Layout& card, const std::string& caption, float min, float max, float value) {
    return AddSlider(AddSetting(card, caption), caption, min, max, value, Spot::Sized(kSliderWidth, 0));
}

void AddSettings(Canvas& canvas, Flox_Demo& demo) {
    Layout& card = AddCard(canvas, "Settings", Spot::At(Anchor::TopLeft, Vec2(Theme::kMargin), {390, 0}), Theme::glass);
    demo.trafficCounter = &AddLabel(card, "Counter", "Vehicles: 0", Theme::title);

    // The slider starts at kStartingCap, the same number that BuildScene gives the spawner, so the
    // panel and the traffic agree from the start.
    Slider& cap = AddRange(card, "Cars", 1, kHighestCap, kStartingCap);
    cap.wholeNumbers = true;
    cap.onChanged.Bind(&demo, &Flox_Demo::SetIntensity);
    demo.intensitySlider = &cap;
    const TrafficPlan::Spawning& spawning = TrafficPlan::Get().spawning;
    // The least radius stays 25 above the close radius, so that a ring is left between the two: a
    // close radius of 50 gives a slider from 75 to 500.
    AddRange(card, "Radius", spawning.closeRadius + 25, 500, spawning.radius)
        .onChanged.Bind(&demo, &Flox_Demo::SetRadius);
    demo.timeScaleSlider = &AddRange(card, "Time scale", 0, 4, 1);
    demo.timeScaleSlider->onChanged.Bind(&demo, &Flox_Demo::SetTimescale);

    const auto addSwitch = [&](const std::string& caption, bool on, void (Flox_Demo::*set)(bool)) {
        AddToggle(AddSetting(card, caption), caption, on).onChanged.Bind(&demo, set);
    };
    addSwitch("No spawns behind", false, &Flox_Demo::SetSpawnBehindCamera);
    addSwitch("Remove cars behind", false, &Flox_Demo::SetDisableBehindCamera);
    addSwitch("Level of detail", true, &Flox_Demo::SetOptimization);

    Button& stress = AddButton(card, "Stress test", {.look = Look::Danger});
    stress.onClick.Bind(&demo, &Flox_Demo::SetStressTest);
    // The demo gets the object and not the button, since it is the object that is switched on or
    // off. It starts hidden.
    demo.stressButton = &stress.Object();
    demo.stressButton->SetActive(false);
}

void AddFollowedCar(Canvas& canvas, Flox_Demo& demo) {
    Layout& card = AddCard(canvas, "Car", Spot::At(Anchor::TopRight, Vec2(Theme::kMargin), {330, 0}), Theme::glass);
    const auto addGauge = [&](const std::string& caption) {
        // A gauge is a slider from 0 to 1 that the player cannot drag; the demo is given its
        // pointer to move it.
        Slider& gauge = AddRange(card, caption, 0, 1, 0);
        gauge.interactable = false;
        return &gauge;
    };
    demo.throttle = addGauge("Throttle");
    demo.brake = addGauge("Brake");
    demo.clutch = addGauge("Clutch");
    AddButton(card, "Another car", {.look = Look::Primary}).onClick.Bind(&demo, &Flox_Demo::Change);
    AddButton(card, "Restart").onClick.Bind(&demo, &Flox_Demo::ResetScene);
}

}  // namespace

namespace TrafficDemo {

void BuildCamera(SceneObject& root) {
    root.Add<Camera>().antialiasing = Antialiasing::Fast;
    root.Add<SoundListener>();
    Flox_DemoCamera& chase = root.Add<Flox_DemoCamera>();
    chase.pickRandomVehicleOnStart = true;
    // A car's measured size takes in the patch of light ahead of it. This clears a bus.
    chase.autoCalculateDistanceAndHeight = false;
    chase.distance = 11;
    chase.height = 4;
}

void BuildPanel(SceneObject& root) {
    Canvas& canvas = MakeCanvas(root);
    // The demo has to exist before the cards, which bind their widgets to it and store pointers in
    // it.
    Flox_Demo& demo = root.Add<Flox_Demo>();
    AddSettings(canvas, demo);
    AddFollowedCar(canvas, demo);
}

void BuildScene() {
    BuildCity(TimeOfDay::Day);
    Flox_TrafficSpawner& spawner = AddCityTraffic(TimeOfDay::Day);
    spawner.maximumActiveVehicles = kStartingCap;
    // This enlarges the pool of this scene's spawner and leaves the plan as it was: an amount of 4
    // becomes 12. The cap above still decides how many cars start out active.
    for (Flox_TrafficSpawner::TrafficVehicle& entry : spawner.trafficVehicles) entry.amount *= kPoolFactor;

    const Shared<Flox_Settings> settings = Flox_Settings::Instance();
    // The camera starts 3 m above the player's starting point, in the spawn's own frame.
    settings->demoCamera->Instantiate({.pose = Within(CitySites::OfCity().spawn, kUp * 3.f)});
    settings->demoUICanvas->Instantiate();
}

}  // namespace TrafficDemo
