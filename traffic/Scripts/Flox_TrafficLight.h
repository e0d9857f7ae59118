#pragma once

#include "engine/scene/Component.h"

class BoxCollider;
class Light;
class MeshRenderer;

/// Runs through red, green and yellow, and unless it is green holds up a box that the cars' rays take for an obstacle.
class Flox_TrafficLight : public Component {
    COMPONENT(Flox_TrafficLight, Component)
public:
    enum class LightState { Red, Yellow, Green };

    Ref<BoxCollider> triggerCollider;
    Ref<BoxCollider> triggerIgnoreCollider;  ///< a car whose ray meets this first takes the road to be free
    Ref<MeshRenderer> redLight, yellowLight, greenLight;
    Ref<Light> redLightSource, yellowLightSource, greenLightSource;

    LightState lightState = LightState::Red;
    float redTimer = 30, yellowTimer = 2, greenTimer = 20;  ///< s
    float timer = 0;                                        ///< s into the cycle, which begins with red
    /// This light is green while that one is red, and red while it is green; so it shows no yellow in between.
    Ref<Flox_TrafficLight> waitForThisLight;

    FIELDS(triggerCollider, triggerIgnoreCollider, redLight, yellowLight, greenLight, redLightSource, yellowLightSource,
           greenLightSource, lightState, redTimer, yellowTimer, greenTimer, timer, waitForThisLight)

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowState();
    void Advance();
    void Oppose();

    std::optional<LightState> shown_;
};
