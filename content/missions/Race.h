#pragma once

#include "engine/storage/Resources.h"

/// A race, such as assets/Missions/Race.json: its file adds the racers, whose templates this registers.
Resources::DataKind RegisterRace(const std::string& planName);
