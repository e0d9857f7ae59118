/*
 * Builds mesh renderers, enrols them on the `Stage` while enabled, and gives them private copies
 * of shared assets on request.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Stage.h"
#include "engine/scene/SceneObject.h"

namespace {

template <class T>
Shared<T> MakeOwn(Shared<T>& asset, std::weak_ptr<T>& own) {
    // The weak pointer remembers which copy was made here. An asset assigned since then, or one in
    // a clone, does not match it and is copied afresh.
    if (asset && own.lock() != asset) {
        asset = std::make_shared<T>(*asset);
        asset->resourceName.clear();
        own = asset;
    }
    return asset;
}

}  // namespace

MeshRenderer& MeshRenderer::AddTo(SceneObject& object, Shared<Mesh> mesh, Shared<Material> material) {
    return AddTo(object, std::move(mesh), std::vector{std::move(material)});
}

MeshRenderer& MeshRenderer::AddTo(SceneObject& object, Shared<Mesh> mesh, std::vector<Shared<Material>> materials) {
    return object.Add<MeshRenderer>([&](MeshRenderer& renderer) {
        renderer.mesh = std::move(mesh);
        renderer.materials = std::move(materials);
    });
}

Shared<Mesh> MeshRenderer::OwnMesh() { return MakeOwn(mesh, ownMesh_); }

Shared<Material> MeshRenderer::OwnMaterial(int index) {
    if (index < 0 || index >= std::ssize(materials)) return nullptr;
    // The list may have changed length since the last call. Each index has its own mark, so two
    // sections sharing a material end up with separate copies.
    ownMaterials_.resize(materials.size());
    return MakeOwn(materials[index], ownMaterials_[index]);
}

Bounds MeshRenderer::WorldBounds() const {
    return mesh ? mesh->LocalBounds().Transformed(Object().Matrix()) : Bounds();
}

void MeshRenderer::OnEnable() { Service<Stage>().meshes.Add(*this); }
void MeshRenderer::OnDisable() { Service<Stage>().meshes.Remove(*this); }
