#pragma once

class SceneObject;

/// A bench for the traffic: the city with no player, a camera that chases one car, and a panel of the spawner's
/// settings.
namespace TrafficDemo {

// These two build on the root of a template.
void BuildCamera(SceneObject& root);
void BuildPanel(SceneObject& root);

void BuildScene();

}  // namespace TrafficDemo
