#pragma once

/// Registers assets/Missions/Pursuit.json and the suspect's template.
void RegisterPursuit();
void AddPursuit();
