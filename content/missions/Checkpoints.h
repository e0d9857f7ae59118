#pragma once

#include "engine/storage/Resources.h"

/// A checkpoint mission, such as assets/Missions/Checkpoints.json: its file adds the gates.
/// A file that cannot make one fails, with the field.
Result<Resources::DataKind> RegisterCheckpoints(const std::string& planName, std::string_view text);
