#pragma once

class SceneObject;

enum class TimeOfDay { Day, Night };

/// Registers the city's layout, which `RoadGraph::OfCity` and `CitySites::OfCity` read.
void RegisterCity();

/// Puts the city in the scene, under one root: scenery, colliders, navigation mesh, sun and sky.
SceneObject& BuildCity(TimeOfDay time);
