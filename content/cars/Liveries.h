#pragma once

/// Registers the materials under "Decals/" and "Neons/", and the empty "Materials/Nothing". Stored loadouts refer to
/// them by their order, so new ones go at the end.
void RegisterLiveries();
