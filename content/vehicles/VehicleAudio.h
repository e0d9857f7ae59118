#pragma once

struct VehicleBuild;

/// The sound module, with every sound, and an engine that is in tune through its whole range.
void AddAudio(const VehicleBuild& build);
