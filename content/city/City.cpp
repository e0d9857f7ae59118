/*
 * Puts the whole city together under one root. The scenery functions first collect geometry and
 * solids on a canvas, which is then built into scene objects; the map, navigation mesh and sky
 * follow. `RegisterCity` has to run first, because the roads and sites are read from the layout.
 */
#include "content/city/City.h"

#include "content/city/Scenery.h"
#include "content/minimap/CityMap.h"
#include "engine/navigation/NavGround.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Resources.h"

namespace {

void AddSky(SceneObject& city, TimeOfDay time) {
    const bool night = time == TimeOfDay::Night;
    Light& sun = city.AddChild(night ? "Moon" : "Sun", {}, FromEuler(46, 62, 0)).Add<Light>();
    sun.kind = Light::Kind::Sun;
    sun.color = Color::Hex(night ? 0xb4c8ff : 0xfff0d6);
    sun.intensity = night ? 0.25f : 0.88f;

    Environment::Look& look = city.Add<Environment>().look;
    if (night) {
        look = Environment::Look::Night();
    } else {
        // Downtown is mostly in shade, which should not be gloomy.
        look.ambientAbove = Color::Hex(0xb9c4dc);
        look.ambientBelow = Color::Hex(0xb5aca4);
    }
    // Set after the branch, because the night look replaces the whole structure.
    look.fogStart = 220;
    look.fogEnd = 1300;
}

/// The roads, and the ways out of the yards where computer-driven cars start.
void AddNavigation(SceneObject& city) {
    MeshBuilder ground;
    ground.Append(*RoadGraph::OfCity().Surface());
    const CitySites& sites = CitySites::OfCity();
    std::vector<Plot> yards = sites.policePlots;
    for (const CitySites::Mission& mission : sites.missions) yards.push_back(mission.plot);
    // Grown past the pavement by 1 m, so that each yard overlaps the road surface and cars can
    // drive out.
    for (const Plot& yard : yards) ground.Polygon(yard.Extended(CityLayout::Get().pavementWidth + 1).Outline());
    city.Add<NavGround>().mesh = std::make_shared<NavMesh>(*ground.Build());
}

}  // namespace

void RegisterCity() { Resources::AddData<CityLayout>("CityLayout"); }

SceneObject& BuildCity(TimeOfDay time) {
    SceneObject& city = SceneObject::Create("City");
    CityCanvas canvas(time);
    Scenery::Roads(canvas);
    Scenery::StreetFurniture(canvas);
    Scenery::Yards(canvas);
    Scenery::Outskirts(canvas);
    Scenery::Landmarks(canvas);
    Scenery::Districts(canvas, city);
    canvas.Build(city);
    // Needs every solid, so it must follow the last of the scenery.
    CityMap::AddTo(city, canvas.Footprints());
    AddNavigation(city);
    AddSky(city, time);
    return city;
}
