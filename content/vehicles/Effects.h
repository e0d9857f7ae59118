#pragma once

#include "engine/core/Color.h"

class ParticleEmitter;
class SceneObject;

/// An emitter of smoke or dust, switched off.
ParticleEmitter& AddPuffs(SceneObject& object, Color color);
/// Registers the templates under "Effects/" that the vehicle settings and the ground materials name.
void RegisterEffects();
