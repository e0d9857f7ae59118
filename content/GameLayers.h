#pragma once

/// Names the game's layers, and says which of them pass through each other.
void DefineLayers();
