#pragma once

#include "content/city/City.h"

/// The scenes Ostrel_City and Ostrel_CityNight: the city and all that plays in it.
void BuildCityScene(TimeOfDay time);
