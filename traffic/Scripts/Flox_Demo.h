#pragma once

#include "engine/scene/Component.h"

class Flox_CarController;
class Flox_DemoCamera;
class Label;
class Slider;

/// The demo's panel: it shows the followed car's pedals, and changes the spawner's settings.
class Flox_Demo : public Component {
    COMPONENT(Flox_Demo, Component)
public:
    Ref<Flox_CarController> carController;
    Ref<Flox_DemoCamera> demoCamera;
    Ref<SceneObject> stressButton;  ///< shown while `intensitySlider` is at its top
    Ref<Label> trafficCounter;
    Ref<Slider> throttle, brake, clutch, timeScaleSlider, intensitySlider;

    void SetIntensity(float cap);
    void SetRadius(float radius);
    void SetSpawnBehindCamera(bool forbidden);
    void SetDisableBehindCamera(bool on);
    void SetOptimization(bool on);
    void SetTimescale(float scale);
    /// Switches between a cap of 200 and one of 20.
    void SetStressTest();
    /// Follows another car, if there is one.
    void Change();
    void ResetScene();

    FIELDS(carController, demoCamera, stressButton, trafficCounter, throttle, brake, clutch, timeScaleSlider,
           intensitySlider)

private:
    void OnCreate() override;
    void OnFirstFrame() override { Start(BeginOnceCarsDrive()); }
    void OnLateFrame() override;
    Routine BeginOnceCarsDrive();
};
