#pragma once

#include "engine/physics/FollowConstraint.h"
#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

/// Makes its children follow something else, until it is dissolved.
class Motra_ParentConst : public Motra_GenericComponent {
    COMPONENT(Motra_ParentConst, Motra_GenericComponent)
public:
    FollowConstraint& ParentConstraint() const { return Object().GetOrAdd<FollowConstraint>(); }

    /// Hands the children to this object's parent, where they stand, and destroys this object.
    void Restore() {
        for (SceneObject* child : std::vector(Object().Children())) child->SetParent(Object().Parent());
        Destroy(&Object());
    }
};
