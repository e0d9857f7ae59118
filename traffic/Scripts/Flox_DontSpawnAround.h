#pragma once

#include "engine/scene/Component.h"

/// A sphere in which the spawner activates no car.
class Flox_DontSpawnAround : public Component {
    COMPONENT(Flox_DontSpawnAround, Component)
public:
    static inline Event<Flox_DontSpawnAround*> OnDontSpawnAroundSpawned, OnDontSpawnAroundDisabled;

    float radius = 25;  ///< m

    FIELDS(radius)

private:
    void OnEnable() override { OnDontSpawnAroundSpawned(this); }
    void OnDisable() override { OnDontSpawnAroundDisabled(this); }
};
