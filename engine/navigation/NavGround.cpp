/*
 * Answers point queries against the mesh of the ground that was enabled last, with nothing when
 * there is no mesh.
 */
#include "engine/navigation/NavGround.h"

std::optional<Vec3> NavGround::Sample(Vec3 position, float maxDistance) {
    const Shared<NavMesh> mesh = CurrentMesh();
    const auto spot = mesh ? mesh->Nearest(position, maxDistance) : std::nullopt;
    return spot ? std::optional(spot->point) : std::nullopt;
}

void NavGround::OnDisable() {
    // Another ground may have taken over since; its claim must stay.
    if (current_ == this) current_ = nullptr;
}
