/*
 * Keeps the light on the `Stage` roster between enabling and disabling.
 */
#include "engine/render/Light.h"

#include "engine/render/Stage.h"

void Light::OnEnable() { Service<Stage>().lights.Add(*this); }
void Light::OnDisable() { Service<Stage>().lights.Remove(*this); }
