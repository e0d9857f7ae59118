/*
 * Registers the props as templates under "Props/" and places them at the city's sites; Place loads
 * by that name, so Register has to come first.
 */
#include "content/props/Props.h"

#include "content/city/CitySites.h"
#include "content/vehicles/Trailer.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

void Props::Register() {
    RegisterLoose();
    RegisterStations();
    RegisterMachines();
    Template::Register("Props/Trailer", BuildTrailer);
}

SceneObject& Props::Place(const std::string& name, SceneObject& parent, const Pose& pose) {
    SceneObject& prop = Resources::Load<Template>("Props/" + name)->Instantiate({.parent = &parent, .pose = pose});
    prop.name = name;
    return prop;
}

void Props::AddToCity() {
    const CitySites& sites = CitySites::OfCity();
    SceneObject& root = SceneObject::Create("Props");
    Place("FuelBay", root, sites.fuelStation.bay);

    // The spots come in rows of three, and each ramp has a row on either side.
    constexpr std::array kYardRow{"Barrel", "Crate", "Tyres"};
    // Six spots a ramp, two rows of three: with 2 ramps, spots 0 to 11 are cones and spot 12
    // starts a yard row with a barrel.
    for (size_t i = 0; i < sites.propSpots.size(); ++i)
        Place(i < sites.ramps.size() * 6 ? "Cone" : kYardRow[i % 3], root, sites.propSpots[i]);
}
