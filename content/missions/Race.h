#pragma once

#include "engine/storage/Resources.h"

/// A race, such as assets/Missions/Race.json: its file adds the racers, whose templates this registers.
/// A file that cannot make one fails, with the field.
Result<Resources::DataKind> RegisterRace(const std::string& planName, std::string_view text);
