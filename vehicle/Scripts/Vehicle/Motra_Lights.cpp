/*
 * Keeps a vehicle's list of lamps and the switches they read. Lamps add themselves through
 * `RegisterLight`, and each frame the brake and reversing switches are taken from the vehicle and
 * the blink timer moves on.
 */
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"

#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

using enum Motra_Light::LightType;

void Motra_Lights::FileInto(Motra_CarController& car) { car.Lights.Set(this); }

void Motra_Lights::RegisterLight(Motra_Light& light) {
    // A lamp that registers again is not listed twice. The two flags below are only ever raised
    // here, so they stay set when a lamp goes.
    if (std::find(lights.begin(), lights.end(), &light) == lights.end()) lights.push_back(&light);
    highBeamLightFound |= light.lightType == Headlight_HighBeam;
    tailLightFound |= light.lightType == Taillight;
}

void Motra_Lights::GetAllLights() {
    const auto found = Object().GetAllInChildren<Motra_Light>(Search::InactiveToo);
    lights.assign(found.begin(), found.end());
}

std::vector<Motra_Light*> Motra_Lights::Headlights() const { return OfTypes({Headlight_LowBeam, Headlight_HighBeam}); }
std::vector<Motra_Light*> Motra_Lights::Brakelights() const { return OfTypes({Brakelight, Taillight}); }
std::vector<Motra_Light*> Motra_Lights::Reverselights() const { return OfTypes({Reverselight}); }
std::vector<Motra_Light*> Motra_Lights::Indicatorlights() const {
    return OfTypes({IndicatorLeftLight, IndicatorRightLight});
}

std::vector<Motra_Light*> Motra_Lights::OfTypes(std::initializer_list<Motra_Light::LightType> types) const {
    std::vector<Motra_Light*> found;
    for (Motra_Light* light : lights)
        if (light && std::ranges::count(types, light->lightType)) found.push_back(light);
    return found;
}

void Motra_Lights::OnFrame() {
    std::erase(lights, nullptr);
    brakeLights = Car().brakeInput_V >= 0.1f;
    reverseLights = Car().reversingNow;
    Blink();
}

void Motra_Lights::Blink() {
    indicatorTimer += Clock::FrameTime();
    // With no indicator on, the timer rests at 0, which counts as lit, so a new signal shows at
    // once. It is then lit for half a second and dark for the next half.
    if (indicatorTimer >= 1 || !(indicatorsLeft || indicatorsRight || indicatorsAll)) indicatorTimer = 0;
}
