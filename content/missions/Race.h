#pragma once

/// Registers assets/Missions/Race.json and the racers' templates.
void RegisterRace();
void AddRace();
