/*
 * Runs the light's cycle in a fixed order each frame: show the state, advance the timer, let a
 * linked light override the result, then set the obstacle box. As the lamps come first, they show
 * the state on which the previous frame settled, after Oppose had its say.
 */
#include "traffic/Scripts/Flox_TrafficLight.h"

#include "engine/physics/Collider.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "traffic/Data/Flox_Settings.h"

namespace {

constexpr Color kYellow{1, 0.92156863f, 0.015686275f};

void ShowLamp(MeshRenderer* lamp, Light* source, Color color, bool lit) {
    if (const Shared<Material> material = lamp ? lamp->OwnMaterial() : nullptr)
        material->emission = lit ? color : Colors::clear;
    if (source) source->intensity = lit ? 1 : 0;
}

}  // namespace

void Flox_TrafficLight::OnCreate() {
    const Shared<Flox_Settings> settings = Flox_Settings::Instance();
    if (!settings || settings->trafficLightsLayer.empty()) return;
    Object().SetLayerWithChildren(Layers::Define(settings->trafficLightsLayer));
    // Has to follow the call above, which would overwrite this layer if the collider sits on a
    // child.
    if (triggerIgnoreCollider) triggerIgnoreCollider->Object().SetLayer(Layers::kIgnoreRaycast);
}

void Flox_TrafficLight::OnFrame() {
    ShowState();
    Advance();
    Oppose();
    if (triggerCollider) triggerCollider->SetEnabled(lightState != LightState::Green);
}

void Flox_TrafficLight::ShowState() {
    // The lamps are touched on a change only. shown_ starts out empty, so the first frame sets
    // them in any case.
    if (std::exchange(shown_, lightState) == lightState) return;
    ShowLamp(redLight, redLightSource, Colors::red, lightState == LightState::Red);
    ShowLamp(yellowLight, yellowLightSource, kYellow, lightState == LightState::Yellow);
    ShowLamp(greenLight, greenLightSource, Colors::green, lightState == LightState::Green);
}

void Flox_TrafficLight::Advance() {
    timer += Clock::FrameTime();
    // With the defaults red runs from 0 to 30 s, green to 50 and yellow to 52, where the timer
    // restarts at 0 and drops any overshoot.
    if (timer >= redTimer + yellowTimer + greenTimer) timer = 0;

    if (timer < redTimer)
        lightState = LightState::Red;
    else
        lightState = timer < redTimer + greenTimer ? LightState::Green : LightState::Yellow;
}

void Flox_TrafficLight::Oppose() {
    // While the other light is yellow, the state that Advance has just chosen stands.
    if (!waitForThisLight || waitForThisLight->lightState == LightState::Yellow) return;
    lightState = waitForThisLight->lightState == LightState::Red ? LightState::Green : LightState::Red;
}
