#pragma once

#include "content/city/City.h"

class Flox_TrafficSpawner;

/// Registers the traffic's data and its templates, which are under "Traffic/".
void RegisterTraffic();

/// From the builder of a scene with the city in it: lanes, traffic lights, no-spawn zones, the index and the spawner.
Flox_TrafficSpawner& AddCityTraffic(TimeOfDay time);
