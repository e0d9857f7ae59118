/*
 * Prepares the ground particle templates for use by wheels.
 */
#include "vehicle/Data/Motra_GroundMaterials.h"

#include "vehicle/Scripts/Vehicle/Motra_WheelSlipParticles.h"

void Motra_GroundMaterials::CheckWheelPrefabsForMissingScript() {
    // GetOrAdd leaves an existing component in place, so calling this twice adds nothing.
    for (const GroundMaterialFrictions& ground : frictions)
        if (ground.groundParticles) ground.groundParticles->Root().GetOrAdd<Motra_WheelSlipParticles>();
}
