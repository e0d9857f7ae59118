/*
 * Lists the volume on the `Stage` only while it is enabled.
 */
#include "engine/render/PostVolume.h"

#include "engine/render/Stage.h"

void PostVolume::OnEnable() { Service<Stage>().postVolumes.Add(*this); }
void PostVolume::OnDisable() { Service<Stage>().postVolumes.Remove(*this); }
