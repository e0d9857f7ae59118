#pragma once

/// The mission with the cones: assets/Missions/Trailblazer.json.
void RegisterTrailblazer();
void AddTrailblazer();
