#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

/// Puts a navigation mesh in the scene while it runs; a scene has one. The object's pose does not move the mesh.
class NavGround : public Component {
    COMPONENT(NavGround, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    Shared<NavMesh> mesh;

    FIELDS(mesh)

    /// Null while the scene has none.
    static Shared<NavMesh> CurrentMesh() { return current_ ? current_->mesh : nullptr; }
    /// The nearest point of the scene's mesh, if one lies within `maxDistance`.
    static std::optional<Vec3> Sample(Vec3 position, float maxDistance);

private:
    void OnEnable() override { current_ = this; }
    void OnDisable() override;

    static inline Ref<NavGround> current_;
};
