#pragma once

#include "engine/storage/Resources.h"

/// A mission with cones, such as assets/Missions/Trailblazer.json: its file adds the cones.
/// A file that cannot make one fails, with the field.
Result<Resources::DataKind> RegisterTrailblazer(const std::string& planName, std::string_view text);
