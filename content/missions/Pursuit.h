#pragma once

#include "engine/storage/Resources.h"

/// A pursuit, such as assets/Missions/Pursuit.json: its file adds the suspect, whose template this registers.
Resources::DataKind RegisterPursuit(const std::string& planName);
