#pragma once

class SceneObject;

/// Builds a box trailer on the root of a template. Its origin is on the ground under its axle.
void BuildTrailer(SceneObject& root);
