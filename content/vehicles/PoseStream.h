#pragma once

class SceneObject;

/// Lets a vehicle be seen by a whole room: gives its root a view, unless it has one, and the stream of its driving
/// state. Whoever controls the view drives it, be that a player or the computer.
void AddPoseStream(SceneObject& root);
