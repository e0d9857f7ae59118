#pragma once

#include "game/Scripts/Base/FirstInScene.h"

/// The base of the game's managers.
class AOstrel_Manager : public Component {
    COMPONENT(AOstrel_Manager, Component)
protected:
    /// For the creation hook of a manager, alone on a root, that every scene has: the first one outlives scene loads,
    /// and a later one removes its object and is never enabled. True for the first.
    bool KeepOnly(const AOstrel_Manager* first);
};
