#include "content/demo/Demo.h"
#include "content/proving/Benches.h"
#include "content/ui/Kit.h"
#include "vehicle/Data/Motra_DemoVehicles.h"
#include "vehicle/Scripts/Demo/Motra_CarSelectionExample.h"
#include "vehicle/Scripts/Demo/Motra_Demo.h"
#include "vehicle/Scripts/Demo/Motra_DemoAIO.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/UI/Motra_UISliderTextReader.h"
#include "vehicle/Scripts/UI/Motra_UI_3DText.h"
#include "vehicle/Scripts/UI/Motra_UI_APITest.h"
#include "vehicle/Scripts/UI/Motra_UI_ButtonTextHighlighter.h"
#include "vehicle/Scripts/UI/Motra_UI_CreditsText.h"
#include "vehicle/Scripts/UI/Motra_UI_OverrideVehicleExample.h"
#include "vehicle/Scripts/UI/Motra_UI_SceneSelector.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

using namespace Ui;

namespace {

using DemoScene = Motra_UI_SceneSelector::DemoScene;

constexpr int kMenuOrder = 100;
constexpr Vec2 kCorner{Theme::kMargin, Theme::kMargin};

/// Shows the controls for browsing, or the way back to them once a car is being driven.
class SelectionPages : public Motra_GenericComponent {
    COMPONENT(SelectionPages, Motra_GenericComponent)
public:
    Ref<SceneObject> browsing, driving;

    FIELDS(browsing, driving)

private:
    void OnLateFrame() override {
        const bool chosen = MotraSceneManager().activePlayerVehicle != nullptr;
        browsing->SetActive(!chosen);
        driving->SetActive(chosen);
    }
};

Button& AddSceneButton(Parent parent, std::string_view text, DemoScene scene, const ButtonOptions& options) {
    Button& button = AddButton(parent, text, options);
    auto& selector = button.Object().Add<Motra_UI_SceneSelector>();
    selector.demoScene = scene;
    button.onClick.Bind(&selector, &Motra_UI_SceneSelector::OnClick);
    button.interactable = Scenes::IndexOf(selector.ScenePath()) >= 0;
    button.Object().Add<Motra_UI_ButtonTextHighlighter>().targetTextColor = Theme::accent;
    return button;
}

void AddSceneButtons(Layout& card, Motra_DemoAIO& menu) {
    using enum DemoScene;
    Layout& grid = AddGrid(card, "Scenes", {0, 60}, 2);
    const auto add = [&](std::string_view text, DemoScene scene) { return &AddSceneButton(grid, text, scene, {}); };
    add("City", City);
    add("Car selection", CitySelectVehicle);
    add("Damage", Damage);
    add("Transport", Transport);
    add("Telemetry", Blank);
    add("Customization", BlankCustomization);
    add("API", BlankAPI);
    add("Override inputs", BlankOverrideInputs);
    add("Computer driver", CityAI);
    menu.cityTrafficButtons = {add("Traffic", CityTraffic)};
    AddButton(grid, "Prototype bench").onClick.Bind(&menu, &Motra_DemoAIO::LoadScene, Benches::kRunnerScene);
    AddButton(grid, "Telemetry bench").onClick.Bind(&menu, &Motra_DemoAIO::LoadScene, Benches::kManagerScene);
}

Layout& AddSideCard(SceneObject& canvas, std::string title) {
    Layout& card = AddCard(canvas, title, Spot::At(Anchor::TopLeft, {Theme::kMargin, 96}, {380, 0}));
    MakeColumn(card, 16, 0);
    return card;
}

}  // namespace

void Demo::AddMenu() {
    Canvas& canvas = AddCanvas("Demo menu", kMenuOrder);
    auto& menu = canvas.Object().Add<Motra_DemoAIO>();

    Layout& card = AddCard(canvas, "Content", Spot::At(Anchor::Left, {Theme::kMargin, 0}, {480, 0}));
    AddLabel(card, "Title", "Vehicle demos", Theme::title);
    AddSceneButtons(card, menu);
    AddButton(card, "Quit", {.look = Look::Plain, .icon = Icons::power})
        .onClick.Bind(&card.Object().Add<Motra_Demo>(), &Motra_Demo::Quit);
    menu.content = &card.Object();

    const Theme::Type small = Theme::caption.In(Theme::ink).Bold().Aligned(Anchor::Right).Shadowed();
    menu.credits = &AddLabel(canvas, "Credits", "", small, Spot::At(Anchor::BottomRight, kCorner)).Object();
    menu.credits->Add<Motra_UI_CreditsText>();

    const ButtonOptions back{Look::Glass, Icons::back, Spot::At(Anchor::Top, {0, Theme::kMargin})};
    menu.back = &AddSceneButton(canvas, "Demos", DemoScene::AIO, back).Object();
    menu.back->SetActive(false);

    menu.loading = &AddImage(canvas, "Loading", Spot::Fill(), Theme::veil).Object();
    AddLabel(*menu.loading, "Text", "Loading...", Theme::title);
    menu.loading->SetActive(false);
}

SceneObject& Demo::AddSpawnPanel(SceneObject& canvas) {
    Layout& row = AddRow(canvas, "Spawn vehicles", Spot::At(Anchor::TopLeft, kCorner));
    auto& demo = row.Object().Add<Motra_Demo>();
    std::vector<std::string> names;
    for (const Shared<Template>& vehicle : Motra_DemoVehicles::Instance()->vehicles)
        names.push_back(vehicle ? vehicle->Name() : "-");

    Dropdown& list = AddDropdown(row, "Vehicle", names, Spot::Sized(190, 0));
    list.Object().Get<Image>()->color = Theme::glass;
    list.onChanged.Bind(&demo, &Motra_Demo::SelectVehicle);
    AddButton(row, "Spawn", {.look = Look::Glass}).onClick.Bind(&demo, &Motra_Demo::Spawn);
    AddButton(row, "Restart", {.look = Look::Glass}).onClick.Bind(&demo, &Motra_Demo::RestartScene);
    return row.Object();
}

void Demo::AddSelectionPanel(SceneObject& canvas, SceneObject& spot) {
    using Selection = Motra_CarSelectionExample;
    auto& selection = spot.Add<Selection>();
    Layout& row = AddRow(canvas, "Browse", Spot::At(Anchor::Bottom, {0, 48}));
    AddIconButton(row, "Previous", Icons::left).onClick.Bind(&selection, &Selection::PreviousVehicle);
    AddButton(row, "Drive", {.look = Look::Primary, .spot = Spot::Sized(220, 0)})
        .onClick.Bind(&selection, &Selection::SelectVehicle);
    AddIconButton(row, "Next", Icons::right).onClick.Bind(&selection, &Selection::NextVehicle);
    Button& change = AddButton(canvas, "Change car", {Look::Glass, Icons::car, Spot::At(Anchor::TopLeft, kCorner)});
    change.onClick.Bind(&selection, &Selection::DeSelectVehicle);

    auto& pages = canvas.Add<SelectionPages>();
    pages.browsing = &row.Object();
    pages.driving = &change.Object();
}

void Demo::AddApiPanel(SceneObject& canvas) {
    Layout& card = AddSideCard(canvas, "API");
    auto& api = card.Object().Add<Motra_UI_APITest>();
    api.spawnableVehicle = Resources::Load<Template>("Demo Vehicles/Coupe");
    AddButton(card, "Spawn at the camera", {.look = Look::Primary}).onClick.Bind(&api, &Motra_UI_APITest::SpawnMotra);

    const auto add = [&](std::string caption, void (Motra_UI_APITest::*call)(bool)) {
        Layout& row = AddSetting(card, std::move(caption));
        for (const bool state : {true, false})
            AddButton(row, state ? "On" : "Off", {.spot = Spot::Sized(76, 46)}).onClick.Bind(&api, call, state);
    };
    add("Register", &Motra_UI_APITest::Register);
    add("Control", &Motra_UI_APITest::SetCanControl);
    add("Engine", &Motra_UI_APITest::SetEngine);
}

void Demo::AddOverridePanel(SceneObject& canvas) {
    using Example = Motra_UI_OverrideVehicleExample;
    Layout& card = AddSideCard(canvas, "Override");
    auto& example = card.Object().Add<Example>();
    const auto add = [&](std::string caption, float min = 0) {
        Layout& row = AddSetting(card, std::move(caption));
        auto& reader = AddLabel(row, "Value", "", Theme::caption.Digits()).Object().Add<Motra_UISliderTextReader>();
        return reader.slider = &AddSlider(row, "Slider", min, 1, 0, Spot::Sized(170, 0));
    };
    example.throttle = add("Throttle");
    example.brake = add("Brake");
    example.steering = add("Steering", -1);
    example.handbrake = add("Handbrake");
    example.nos = add("Nitrous");

    Layout& row = AddRow(card, "Override");
    example.statusText = &AddLabel(row, "Status", "", Theme::caption.In(Theme::ink), Spot::Grow());
    AddButton(row, "On", {.spot = Spot::Sized(76, 46)}).onClick.Bind(&example, &Example::EnableOverride);
    AddButton(row, "Off", {.spot = Spot::Sized(76, 46)}).onClick.Bind(&example, &Example::DisableOverride);
}

void Demo::AddSign(Vec3 position, std::string_view text) {
    SceneObject& sign = SceneObject::Create("Sign");
    sign.SetPosition(position);
    sign.Add<Motra_UI_3DText>();
    AddBadge(MakeWorldCanvas(sign, {300, 60}, 0.04f), "Badge", Icons::marker, text);
}
