#pragma once

#include "engine/storage/Resources.h"

/// A pursuit, such as assets/Missions/Pursuit.json: its file adds the suspect, whose template this registers.
/// A file that cannot make one fails, with the field.
Result<Resources::DataKind> RegisterPursuit(const std::string& planName, std::string_view text);
