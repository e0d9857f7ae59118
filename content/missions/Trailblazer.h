#pragma once

#include "engine/storage/Resources.h"

/// A mission with cones, such as assets/Missions/Trailblazer.json: its file adds the cones.
Resources::DataKind RegisterTrailblazer(const std::string& planName);
