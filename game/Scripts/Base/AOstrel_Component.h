#pragma once

#include "game/Scripts/Base/FirstInScene.h"

class Ostrel_SceneManager;

/// The base of most components of the game.
class AOstrel_Component : public Component {
    COMPONENT(AOstrel_Component, Component)
public:
    static Ostrel_SceneManager& SceneManager();
};
