#pragma once

#include "engine/scene/SceneObject.h"

class Motra_SceneManager;
struct Motra_ChangableWheels;
struct Motra_GroundMaterials;
struct Motra_Settings;

/// The base of every component of the package: it reaches the run-time settings and the scene registry.
class Motra_GenericComponent : public Component {
    COMPONENT(Motra_GenericComponent, Component)
public:
    static Motra_Settings& MotraSettings();
    static Motra_GroundMaterials& MotraGroundMaterials();
    static Motra_ChangableWheels& MotraChangableWheels();
    /// Makes the registry if the scene has none, so it is not for disable and destroy hooks.
    static Motra_SceneManager& MotraSceneManager();
};
