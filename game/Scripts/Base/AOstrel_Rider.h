#pragma once

#include "game/Scripts/Base/AOstrel_Component.h"

/// Something that keeps its place beside another object.
class AOstrel_Rider : public AOstrel_Component {
    COMPONENT(AOstrel_Rider, AOstrel_Component)
public:
    Ref<SceneObject> root;  ///< what it follows; by default its topmost parent

    FIELDS(root)

protected:
    /// False, with an error that calls this a `kind`, if there is nothing to follow.
    bool FindRoot(std::string_view kind);
};
