#pragma once

#include "engine/audio/SoundClip.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

/// How each surface grips, sounds and smokes. The first entry serves every surface that has none of its own.
struct Motra_GroundMaterials : Asset {
    struct GroundMaterialFrictions {
        Shared<SurfaceMaterial> groundMaterial;
        float forwardStiffness = 1, sidewaysStiffness = 1;
        float slip = 0.25f;  ///< a tyre skids beyond this
        float damp = 1;      ///< on a rolling wheel, N m per rad/s
        float volume = 1;
        Shared<Template> groundParticles;
        Shared<SoundClip> groundSound;
        Shared<Template> skidmark;

        FIELDS(groundMaterial, forwardStiffness, sidewaysStiffness, slip, damp, volume, groundParticles, groundSound,
               skidmark)
    };
    struct SplatmapIndexes {
        int index = 0;  ///< into `frictions`
        FIELDS(index)
    };
    /// What each painted layer of the terrains of one material is.
    struct TerrainFrictions {
        Shared<SurfaceMaterial> groundMaterial;
        std::vector<SplatmapIndexes> splatmapIndexes;
        FIELDS(groundMaterial, splatmapIndexes)
    };

    static Shared<Motra_GroundMaterials> Instance() {
        return Resources::Load<Motra_GroundMaterials>("Motra_GroundMaterials");
    }

    /// Null for an index outside the table.
    const GroundMaterialFrictions* At(int groundIndex) const {
        return static_cast<size_t>(groundIndex) < frictions.size() ? &frictions[groundIndex] : nullptr;
    }

    /// For builders: gives each template of ground particles the component that wheels work it through.
    void CheckWheelPrefabsForMissingScript();

    std::vector<GroundMaterialFrictions> frictions;
    std::vector<TerrainFrictions> terrainFrictions;

    FIELDS(frictions, terrainFrictions)
};
