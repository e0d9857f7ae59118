/*
 * Drives one lamp from the vehicle's switches. Each frame a target intensity is worked out from
 * the lamp's type and the switches, the light source fades towards it, and the lenses and flare
 * are set from the faded value, so all three stay in step. Collisions wear down the lamp's
 * strength until it breaks, after which its target is 0 until it is repaired. Without a vehicle or
 * switches it goes dark in the same way.
 */
#include "vehicle/Scripts/Vehicle/Motra_Light.h"

#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Others/Motra_Glare.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"

using enum Motra_Light::LightType;

namespace {

constexpr float kTailGlow = 0.3f;  ///< of a brake light that stands in for a tail light
constexpr float kStrengthPerImpulse = 20;

void GlowLens(MeshRenderer* lens, int index, Color emission) {
    // A lens slot without a renderer, or one that yields no material, is skipped, so callers may
    // pass empty slots.
    if (const Shared<Material> material = lens ? lens->OwnMaterial(index) : nullptr) material->emission = emission;
}

}  // namespace

void Motra_Light::FileInto(Motra_CarController& car) {
    if (Motra_Lights* switches = car.Lights()) switches->RegisterLight(*this);
}

// Can be null when the object has no `Light`, so callers test it before use.
Light* Motra_Light::LightSource() const {
    return Cached(lightSource_, [this] { return Object().Get<Light>(); });
}

Color Motra_Light::GetLightColor() const { return LightSource() ? LightSource()->color : Colors::white; }

void Motra_Light::SetLightColor(Color color) {
    if (Light* source = LightSource()) source->color = color;
}

void Motra_Light::ApplyDefaults() {
    for (Motra_EmissiveRenderer& lens : additionalEmissiveRenderers)
        if (lens.emissiveColor == Colors::clear) lens.emissiveColor = Colors::white;
}

void Motra_Light::Reload() {
    // Set at once instead of faded. The lenses and flare need their own calls here, because
    // `Lighting` returns early for a source that is already at 0 with a target of 0.
    if (Light* source = LightSource()) source->intensity = 0;
    GlowLenses(0);
    LensFlare_Pipeline(0);
}

void Motra_Light::OnFirstFrame() {
    lensFlare_ = Object().Get<LensFlare>();
    LensFlare_Pipeline(0);
    // The strength at the first frame becomes what a repair restores, replacing any value
    // `orgStrength` held before.
    orgStrength = strength;
    if (!overrideRenderMode) ChooseRenderMode();
}

void Motra_Light::ChooseRenderMode() {
    const Motra_Settings& settings = MotraSettings();
    const auto choose = [this](bool cheap) {
        lightRendererMode = cheap ? Light::Importance::Low : Light::Importance::High;
    };
    switch (lightType) {
        case Headlight_LowBeam: return choose(settings.useHeadLightsAsVertexLights);
        // No setting covers high beams, so they keep the importance they were given.
        case Headlight_HighBeam: return;
        case Brakelight:
        case Taillight: return choose(settings.useBrakeLightsAsVertexLights);
        case Reverselight: return choose(settings.useReverseLightsAsVertexLights);
        case IndicatorLeftLight:
        case IndicatorRightLight: return choose(settings.useIndicatorLightsAsVertexLights);
    }
}

void Motra_Light::OnFrame() {
    const Motra_CarController* car = CarController();
    const Motra_Lights* switches = car ? car->Lights() : nullptr;
    // A broken lamp gets a target of 0 and so fades out like one that is switched off.
    Lighting(switches && !broken ? TargetIntensity(*switches) : 0);
}

float Motra_Light::TargetIntensity(const Motra_Lights& switches) const {
    const auto litIf = [this](bool on) { return on ? intensity : 0; };
    const bool lowBeams = switches.lowBeamHeadlights;
    switch (lightType) {
        case Headlight_LowBeam:
        case Taillight: return litIf(lowBeams);
        case Headlight_HighBeam:
            return litIf(switches.highBeamHeadlights && (lowBeams || !switches.highBeamWithLowBeamOnly));
        // Braking gives the full intensity. Otherwise the lamp glows at 0.3 with the low beams on,
        // but only if no tail light has registered; with one present it stays dark.
        case Brakelight: return switches.brakeLights ? intensity : lowBeams && !switches.tailLightFound ? kTailGlow : 0;
        case Reverselight: return litIf(switches.reverseLights);
        case IndicatorLeftLight:
            return litIf((switches.indicatorsLeft || switches.indicatorsAll) && switches.IsBlinkLit());
        case IndicatorRightLight:
            return litIf((switches.indicatorsRight || switches.indicatorsAll) && switches.IsBlinkLit());
    }
    return 0;
}

void Motra_Light::Lighting(float target) {
    Light* source = LightSource();
    // Skips the work only when the lamp is dark and is to stay dark. A lit lamp with a target of 0
    // still passes, so that its lenses and flare dim along with it.
    if (!source || (target == 0 && source->intensity == 0)) return;
    // Changes the source's intensity in place; the lines below read the new value, so they must
    // follow it.
    Motra_Glare::Fade(source->intensity, target, smoothness * 100);
    source->importance = lightRendererMode;
    GlowLenses(source->intensity);
    LensFlare_Pipeline(source->intensity);
}

void Motra_Light::GlowLenses(float glow) {
    GlowLens(emissiveRenderer, emissiveMaterialIndex, emissiveColor * glow);
    for (const Motra_EmissiveRenderer& lens : additionalEmissiveRenderers)
        GlowLens(lens.emissiveRenderer, lens.emissiveMaterialIndex, lens.emissiveColor * glow);
}

void Motra_Light::LensFlare_Pipeline(float glow) {
    if (!lensFlare_) return;
    // An unlit or disabled flare is 0 without asking for its brightness.
    finalFlareBrightness = useLensFlares && glow > 0 ? Motra_Glare::FlareBrightness(Object(), flareBrightness) : 0;
    lensFlare_->intensity = finalFlareBrightness * glow;
}

void Motra_Light::OnCollision(float impulse) {
    if (!IsEnabled() || !isBreakable || broken) return;
    // An impulse of 2 costs 40 and leaves 60 of 100, still whole. Another of 2 leaves 20, which is
    // under the default break point of 35, so the lamp breaks. The floor of 0 keeps a hard hit
    // from making it negative.
    strength = std::max(0.f, strength - impulse * kStrengthPerImpulse);
    broken = strength <= breakPoint;
}

void Motra_Light::OnRepair() {
    if (!IsEnabled()) return;
    broken = false;
    strength = orgStrength;
}
