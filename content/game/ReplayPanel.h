#pragma once

/// Registers the row of the panel's clip list.
void RegisterReplay();
/// The replay manager and its panel, which F4 shows: a bar at the bottom left, and the clips at the right edge.
void AddReplay();
