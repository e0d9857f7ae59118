#pragma once

#include "engine/render/Light.h"
#include "vehicle/Scripts/Base/Motra_Component.h"

class LensFlare;
class MeshRenderer;
class Motra_Lights;

/// One lamp, on the object of its `Light`. It follows the vehicle's switches, and its lenses and flare follow it.
class Motra_Light : public Motra_Component {
    COMPONENT(Motra_Light, Motra_Component)
public:
    /// After the switches, so that a blink is seen in the frame in which it begins.
    static constexpr int kOrder = 1;

    enum class LightType {
        Headlight_LowBeam,
        Headlight_HighBeam,
        Brakelight,
        Taillight,
        Reverselight,
        IndicatorLeftLight,
        IndicatorRightLight
    };
    struct Motra_EmissiveRenderer {
        Ref<MeshRenderer> emissiveRenderer;
        int emissiveMaterialIndex = 0;
        Color emissiveColor = Colors::white;
        FIELDS(emissiveRenderer, emissiveMaterialIndex, emissiveColor)
    };

    LightType lightType = LightType::Headlight_LowBeam;
    Light::Importance lightRendererMode = Light::Importance::Auto;
    bool overrideRenderMode = false;  ///< otherwise the settings choose it, by the light's type
    float intensity = 1;              ///< when lit
    float smoothness = 0.5f;          ///< higher fades faster

    Ref<MeshRenderer> emissiveRenderer;
    int emissiveMaterialIndex = 0;
    Color emissiveColor = Colors::white;  ///< the lens's glow at an intensity of 1
    std::vector<Motra_EmissiveRenderer> additionalEmissiveRenderers;

    bool useLensFlares = true;
    float flareBrightness = 1.5f;
    float finalFlareBrightness = 0;  ///< as the camera last saw it

    bool isBreakable = true;
    float strength = 100, orgStrength = 100;
    int breakPoint = 35;  ///< it breaks when its strength is down to this
    bool broken = false;

    Light* LightSource() const;
    Color GetLightColor() const;
    void SetLightColor(Color color);

    void OnCollision(float impulse);
    void OnRepair();
    void Reload() override;
    /// For builders: a further lens that was given no colour glows white.
    void ApplyDefaults();

    FIELDS(lightType, lightRendererMode, overrideRenderMode, intensity, smoothness, emissiveRenderer,
           emissiveMaterialIndex, emissiveColor, additionalEmissiveRenderers, useLensFlares, flareBrightness,
           finalFlareBrightness, isBreakable, strength, orgStrength, breakPoint, broken)

private:
    void FileInto(Motra_CarController& car) override;
    bool NeedsVehicle() const override { return false; }
    void OnFirstFrame() override;
    void OnFrame() override;

    void ChooseRenderMode();
    float TargetIntensity(const Motra_Lights& switches) const;
    /// Fades towards `target`.
    void Lighting(float target);
    void GlowLenses(float glow);
    void LensFlare_Pipeline(float glow);

    mutable Ref<Light> lightSource_;
    Ref<LensFlare> lensFlare_;
};
