/*
 * Enrols the flare on the `Stage` for as long as it is enabled.
 */
#include "engine/render/LensFlare.h"

#include "engine/render/Stage.h"

void LensFlare::OnEnable() { Service<Stage>().flares.Add(*this); }
void LensFlare::OnDisable() { Service<Stage>().flares.Remove(*this); }
