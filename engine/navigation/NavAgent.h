#pragma once

#include "engine/navigation/NavRoute.h"
#include "engine/scene/Component.h"

/// Plans the way over the scene's `NavGround`; it moves nothing. Both ends may be set in every physics step: the
/// work is done when the path is read. An end that is off the mesh counts as the nearest point on it.
class NavAgent : public Component {
    COMPONENT(NavAgent, Component)
public:
    float radius = 1.2f;  ///< m kept from the edge of the ground, up to the mesh's clearance

    FIELDS(radius, position_, destination_, corners_)

    /// Until this is called, the path starts at the object.
    void SetPosition(Vec3 position);
    void SetDestination(Vec3 destination);
    std::optional<Vec3> Destination() const { return destination_; }

    /// Once true, it stays so for as long as the mesh is there.
    bool HasPath() { return !Corners().empty(); }
    /// The destination cannot be reached, and the path ends as near to it as it can.
    bool IsPathPartial() { return HasPath() && route_.IsPartial(); }
    /// The agent's position, each true bend, and the end; empty without a path.
    const std::vector<Vec3>& Corners();
    /// How often the way had to be searched for, as against followed.
    int SearchCount() const { return route_.SearchCount(); }

    void OnFieldsWritten() override { stale_ = true; }

private:
    void Plan();

    std::optional<Vec3> position_, destination_;
    std::vector<Vec3> corners_;
    Shared<NavMesh> mesh_;
    NavRoute route_;
    bool stale_ = true;
};
