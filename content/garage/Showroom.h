#pragma once

/// A round glass pavilion on a lake at dusk, with its lights and sky. The car stands at the origin, on a stage whose
/// top is at y = 0.
void BuildShowroom();
