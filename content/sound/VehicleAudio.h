#pragma once

#include "content/sound/EngineSounds.h"

class Motra_Audio;
class SceneObject;

/// Gives a vehicle its sound module, with every sound, and an engine that is in tune up to `maxRpm`.
Motra_Audio& AddVehicleAudio(SceneObject& vehicle, EngineVoice voice, float maxRpm);
