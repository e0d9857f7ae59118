/*
 * Validates the car list beyond what the field rules express: `Check` looks at the entries
 * themselves, `CheckPrices` at how the prices suit a new player's money. Both stop at the first
 * problem and name the field in the failure.
 */
#include "game/Data/Ostrel_PlayerVehicles.h"

#include <algorithm>
#include <ranges>
#include <set>

#include "engine/scene/Template.h"

Status Ostrel_PlayerVehicles::Check() const {
    std::set<const Template*> listed;
    for (size_t i = 0; i < playerVehicles.size(); ++i) {
        const PlayerVehicle& car = playerVehicles[i];
        if (!car.vehicle) return Fail("'playerVehicles.{}.vehicle': none; each entry names a car", i);
        // Compares templates by address; `insert` reports false for one already in the set.
        if (!listed.insert(car.vehicle.get()).second)
            return Fail("'playerVehicles.{}.vehicle': {} is listed already; each car is listed once", i,
                        car.vehicle->resourceName);
    }
    return {};
}

Status Ostrel_PlayerVehicles::CheckPrices(int money) const {
    if (playerVehicles.empty()) return {};
    if (playerVehicles[0].price != 0)
        return Fail("'playerVehicles.0.price': {}; a new player owns the first car, which is free (0)",
                    playerVehicles[0].price);
    // The first car is left out, since being free it would always count as affordable. With 10000
    // in hand, prices 0, 8000, 25000 pass; 0, 10000 fail, because nothing costs more than the
    // money. A single car fails too.
    const auto costs = [&](auto within) {
        return std::ranges::any_of(playerVehicles | std::views::drop(1),
                                   [&](const PlayerVehicle& car) { return within(car.price); });
    };
    if (!costs([&](int price) { return price <= money; }))
        return Fail(
            "'playerVehicles': no car but the first costs {} or less, a new player's money (`defaultMoney` of "
            "Ostrel_Settings.json); one is for the first purchase",
            money);
    if (!costs([&](int price) { return price > money; }))
        return Fail(
            "'playerVehicles': every car costs {} or less, a new player's money (`defaultMoney` of "
            "Ostrel_Settings.json); one costs more, to be earned",
            money);
    return {};
}
