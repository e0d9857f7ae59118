#pragma once

#include "engine/scene/Component.h"

class Flox_CarController;

/// Chases one traffic car.
class Flox_DemoCamera : public Component {
    COMPONENT(Flox_DemoCamera, Component)
public:
    Ref<SceneObject> targetVehicle;
    float distance = 5, height = 1.5f;           ///< m
    bool autoCalculateDistanceAndHeight = true;  ///< from the target's size
    bool pickRandomVehicleOnStart = false;

    /// An active car whose object is not `except`; null if there is none.
    static Flox_CarController* RandomCar(const SceneObject* except = nullptr);

    void SetTarget(SceneObject* target);
    void PickRandom();

    FIELDS(targetVehicle, distance, height, autoCalculateDistanceAndHeight, pickRandomVehicleOnStart)

private:
    void OnFirstFrame() override { Start(PickOnceCarsDrive()); }
    void OnLateFrame() override;
    Routine PickOnceCarsDrive();
};
