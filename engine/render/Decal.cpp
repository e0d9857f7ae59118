/*
 * A decal stays in the Stage's list only while enabled.
 */
#include "engine/render/Decal.h"

#include "engine/render/Stage.h"

void Decal::OnEnable() { Service<Stage>().decals.Add(*this); }
void Decal::OnDisable() { Service<Stage>().decals.Remove(*this); }
