#pragma once

/// Registers the templates under "Effects/" that the vehicle settings and the ground materials name.
void RegisterEffects();
