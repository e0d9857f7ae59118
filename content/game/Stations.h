#pragma once

#include "content/city/City.h"

/// Puts the repair station and the garage marker on their forecourts, and the city's places on the minimap.
void AddStations(TimeOfDay time);
