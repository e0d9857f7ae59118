#pragma once

#include "engine/storage/Resources.h"

/// What the shop's parts are called and cost: assets/Catalogue.json. Each list is in the order of the vehicles' own.
/// Nothing may cost 0: a cart of it could be neither paid nor left.
struct Catalogue : Asset {
    struct Offer {
        std::string name;  ///< also the key of its purchase
        int price = 0;
        FIELDS(name, price)
    };

    static const Catalogue& Get() { return *Resources::Load<Catalogue>("Catalogue"); }

    std::vector<Offer> paints, wheels, spoilers, sirens, decals, neons;
    std::vector<Offer> upgrades;  ///< the price is that of the fourth level

    FIELDS(paints, wheels, spoilers, sirens, decals, neons, upgrades)
};
