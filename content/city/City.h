#pragma once

/// Registers the city's layout, which `RoadGraph::OfCity` and `CitySites::OfCity` read.
void RegisterCity();
