#pragma once

/// The checkpoint mission: assets/Missions/Checkpoints.json.
void RegisterCheckpoints();
void AddCheckpoints();
