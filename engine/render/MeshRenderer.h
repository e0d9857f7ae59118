#pragma once

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Mesh.h"

/// Draws a mesh at its object's pose. Mesh and materials are shared until the object asks for copies of its own.
class MeshRenderer : public Renderer {
    COMPONENT(MeshRenderer, Renderer)
public:
    static MeshRenderer& AddTo(SceneObject& object, Shared<Mesh> mesh, Shared<Material> material);
    static MeshRenderer& AddTo(SceneObject& object, Shared<Mesh> mesh, std::vector<Shared<Material>> materials);

    Shared<Mesh> mesh;
    /// One for each section of the mesh; the last serves any further sections. A null one hides its section.
    std::vector<Shared<Material>> materials;
    /// Scenery that, once drawn, neither moves nor changes its mesh while enabled. It is culled by cell, and a large
    /// mesh is cut into cells. Its materials may still change.
    bool isStatic = false;
    bool castShadows = true;
    float drawDistance = 0;  ///< m, scaled by the quality level; 0: until it is too small to see
    float hideWithin = 0;    ///< m, scaled alike; a far stand-in takes over at the near model's `drawDistance`

    /// This object's own copy, made on the first call; null without a mesh. Call `MarkChanged` after editing it.
    Shared<Mesh> OwnMesh();
    /// This object's own copy, made on the first call; null for an index without a material.
    Shared<Material> OwnMaterial(int index = 0);

    Bounds WorldBounds() const override;

    FIELDS(mesh, materials, isStatic, castShadows, drawDistance, hideWithin)

private:
    void OnEnable() override;
    void OnDisable() override;

    // Not listed, so that a clone copies again before it edits.
    std::weak_ptr<Mesh> ownMesh_;
    std::vector<std::weak_ptr<Material>> ownMaterials_;
};
