#pragma once

#include "engine/storage/Resources.h"

/// A checkpoint mission, such as assets/Missions/Checkpoints.json: its file adds the gates.
Resources::DataKind RegisterCheckpoints(const std::string& planName);
