#include "game/Data/Ostrel_PlayerVehicles.h"

#include <set>

#include "engine/scene/Template.h"

Status Ostrel_PlayerVehicles::Check() const {
    if (playerVehicles.empty()) return Fail("'playerVehicles': none; a new player owns the first");
    std::set<const Template*> listed;
    for (size_t i = 0; i < playerVehicles.size(); ++i) {
        const PlayerVehicle& car = playerVehicles[i];
        if (!car.vehicle) return Fail("'playerVehicles.{}.vehicle': none; each entry names a car", i);
        // The game spawns a player's car by this folder's name, in rooms too.
        if (!car.vehicle->resourceName.starts_with(kFolder))
            return Fail("'playerVehicles.{}.vehicle': {} is no player's car, of \"{}\"", i, car.vehicle->resourceName,
                        kFolder);
        if (car.price < 0) return Fail("'playerVehicles.{}.price': {}; a price is 0 or more", i, car.price);
        if (!listed.insert(car.vehicle.get()).second)
            return Fail("'playerVehicles.{}.vehicle': {} is listed already; each car is listed once", i,
                        car.vehicle->resourceName);
    }
    return {};
}
