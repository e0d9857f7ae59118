#pragma once

class SceneObject;

/// Registers the templates under "Cameras/": the rig, and the anchors and mounts that it sits on.
void RegisterCameras();
/// Builds the driving camera on the root of a template; the game adds its own components on top.
void BuildCameraRig(SceneObject& root);
/// From a scene's builder: the vehicle registry and a rig, both ahead of the vehicles that they must hear of.
SceneObject& AddDrivingCamera();
