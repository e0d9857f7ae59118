/*
 * Marks the city's service points, in the world and on the minimap. AddStations reads the sites of
 * the city and passes the repair and garage forecourts through AddStation, which puts the volume,
 * ground halo, sign and gameplay component on one object at the bay, and adds floodlights and a
 * beacon at night. The fuel station and the ramps get bare child objects that serve the minimap
 * alone.
 */
#include "content/game/Stations.h"

#include "content/city/CitySites.h"
#include "content/indicators/FadeWhenNear.h"
#include "content/minimap/Minimap.h"
#include "content/missions/MissionLooks.h"
#include "content/props/PropMesh.h"
#include "content/ui/Kit.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Misc/Gameplay/Ostrel_RepairStation.h"
#include "game/Scripts/Misc/VFX/Ostrel_LensFlare.h"
#include "game/Scripts/Missions/Ostrel_Marker_Garage.h"
#include "game/Scripts/Ostrel.h"

namespace {

struct Station {
    const char* name;
    const char* hint;
    Icons::Icon icon;
    Color color;
};

constexpr Station kRepair{"Repair", "Free repairs", Icons::wrench, Color::Hex(0x27b865)};
constexpr Station kGarage{"Garage", "Stop here to enter", Icons::home, Color::Hex(0x2f8cf0)};
constexpr float kRadius = 3.2f, kSignHeight = 4.4f, kBeamFoot = 5.4f, kBeamHeight = 120;  // m

/// A ring of light on the ground, and a beam that shows over the roofs.
void AddHalo(SceneObject& object, Color color) {
    constexpr int kSides = 40;
    // The halo floats 4 cm above the ground so that the two surfaces do not flicker through each
    // other. kInner is 2.9 m, which makes the ring 0.3 m wide.
    constexpr float kFloor = 0.04f, kInner = kRadius - 0.3f;
    MeshBuilder mesh;
    mesh.color = color;
    mesh.Lathe({{kRadius, kFloor}, {kInner, kFloor}}, kSides);
    mesh.color = color.WithAlpha(0.25f);
    mesh.Floor(MeshBuilder::Circle(kInner, kSides), kFloor);
    mesh.color = color.WithAlpha(0.5f);
    MissionLooks::AddBeam(mesh, kRadius, 1, kSides);  // low, for the chase camera to see over
    // The raised origin holds for as long as overSign lives, so the second beam starts at 5.4 m
    // and the shapes before it stay on the ground.
    const auto overSign = mesh.At(kUp * kBeamFoot);
    mesh.color = color.WithAlpha(0.32f);
    MissionLooks::AddBeam(mesh, 0.7f, kBeamHeight);
    MissionLooks::AddGlow(object, "Halo", mesh.Build());
}

SceneObject& AddSign(SceneObject& object, const Station& station) {
    SceneObject& sign = object.AddChild("Sign", kUp * kSignHeight);
    // At 0.017 m a unit the canvas is 5.1 m wide and 3.2 m high. The disc takes 130 of its 190
    // units of height, which leaves 60 for the plate.
    Canvas& canvas = Ui::MakeWorldCanvas(sign, {300, 190}, 0.017f);
    sign.Add<WidgetGroup>().blocksPointer = false;
    sign.Add<FadeWhenNear>();
    Image& disc = Ui::AddImage(canvas, "Disc", Spot::At(Anchor::Top, {}, {130, 130}), station.color, Image::kRound);
    disc.outline = Colors::white;
    disc.outlineWidth = 6;
    Ui::AddIcon(disc, station.icon, 80, Colors::white, Spot::Fill());
    Image& plate = Ui::AddImage(canvas, "Plate", Spot::At(Anchor::Bottom), Theme::panel, Image::kRound);
    Ui::MakeRow(plate, {22, 8});
    Ui::AddLabel(plate, "Hint", station.hint, Theme::heading.Sized(28));
    return sign;
}

template <class Flare>
Flare& AddFlare(SceneObject& object, Color color, float range, float size) {
    auto& light = object.Add<Light>();
    light.color = color;
    light.range = range;
    light.importance = Light::Importance::Low;
    object.Add<LensFlare>().size = size;
    return object.Add<Flare>();
}

/// Floodlights over the workshop's doors, which glare at whoever drives in, and a beacon on its sign.
void AddNightLights(SceneObject& object, const CitySites::Forecourt& site, Color color) {
    const auto lamp = [&](const char* name, float x, float height) -> SceneObject& {
        // The lamps stand 12.2 m in from one edge of the plot whatever its depth: at 40 m deep the
        // second coordinate is 12.2 - 20 = -7.8, at 30 m it is -2.8.
        const Vec3 place = site.plot.At(x, 12.2f - site.plot.size.y / 2).position + kUp * height;
        // The place is in world coordinates, but AddChild expects them relative to the station,
        // which is turned with its bay.
        SceneObject& made = object.AddChild(name, object.ToLocal(place));
        made.LookAt(site.bay.position);
        return made;
    };
    for (float x : {-4.5f, 4.5f}) {
        SceneObject& flood = lamp("Floodlight", x, 5.6f);
        AddFlare<Ostrel_PipelineLensFlare>(flood, Palette::lampLight, 17, 3.2f).flareBrightness = 4;
        // AddFlare has to come first, since it adds the light that is changed here.
        flood.Get<Light>()->kind = Light::Kind::Spot;
    }
    AddFlare<Ostrel_LensFlare>(lamp("Beacon", 0, 10.5f), color, 0, 4).useCameraAngle = false;
}

template <class Marker>
void AddStation(SceneObject& parent, const Station& station, const CitySites::Forecourt& site, TimeOfDay time) {
    SceneObject& object = parent.AddChild(station.name, site.bay.position, site.bay.rotation);
    Ostrel::EnsureLayer(&object, Ostrel_Settings::Instance()->layerOstrelMarker, false);
    // The volume is 5.6 m square, inside the ring's 6.4 m across except at the corners, which
    // reach 3.96 m from the centre against a radius of 3.2.
    AddVolume(object, {1.75f * kRadius, 3, 1.75f * kRadius});
    AddHalo(object, station.color.Scaled(1.25f));
    object.Add<Marker>().UI = &AddSign(object, station);
    if (time == TimeOfDay::Night) AddNightLights(object, site, station.color);
    ShowOnMinimap(object, MinimapLooks::Station(station.icon, station.color));
}

}  // namespace

void AddStations(TimeOfDay time) {
    const CitySites& sites = CitySites::OfCity();
    SceneObject& root = SceneObject::Create("Stations");
    AddStation<Ostrel_RepairStation>(root, kRepair, sites.repairStation, time);
    AddStation<Ostrel_Marker_Garage>(root, kGarage, sites.garage, time);
    ShowOnMinimap(root.AddChild("Fuel", sites.fuelStation.bay.position),
                  MinimapLooks::Station(Icons::fuel, Palette::orange));
    for (const CitySites::Ramp& ramp : sites.ramps)
        ShowOnMinimap(root.AddChild("Ramp", ramp.foot.position),
                      MinimapLooks::Sight(Icons::trend, Color::Hex(0xe0569b)));
}
