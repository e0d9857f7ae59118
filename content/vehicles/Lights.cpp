/*
 * Puts lamps on a vehicle's model and, where the model has beacons, a red and a blue flasher. Each
 * kind of lamp has a style, from which a child object gets a spot light, a flare and the module
 * that holds the wanted strength. Lights and flares are created at intensity 0, so they stay dark
 * until a component raises them.
 */
#include "content/vehicles/Lights.h"

#include "content/vehicles/BeaconGlow.h"
#include "vehicle/Data/Motra_Settings.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"

using enum Motra_Light::LightType;

namespace {

// A style that gives only a colour and an intensity is a marker: its lens glows and it has a
// flare, but no reach.
struct LampStyle {
    Color color;
    float intensity;
    float range = 0;  ///< m; at 0 it lights nothing, and takes none of the few places for lamps
    float spotAngle = 150;
    float dip = 15;  ///< degrees below the horizon
    float lensGlow = 2.4f;
    float flareSize = 1;  ///< m
};

// The values are set by position, so they must keep the order of the fields. For the low beam, 44,
// 70, 5, 0.8 and 1.1 are a reach of 44 m, a cone of 70 degrees, a dip of 5 degrees, the glow of
// the lens and a flare of 1.1 m.
LampStyle StyleOf(Motra_Light::LightType type) {
    const Motra_LightSetupData& setup = Motra_GenericComponent::MotraSettings().lightsSetupData;
    const float beam = setup.defaultIntensityForHeadlights;
    switch (type) {
        case Headlight_LowBeam: return {setup.headlightColor, beam, 44, 70, 5, 0.8f, 1.1f};
        case Headlight_HighBeam: return {setup.headlightColor, beam, 95, 34, 0, 0, 1.4f};
        case Brakelight:
            return {setup.brakelightColor, setup.defaultIntensityForBrakeLights, 2.6f, 170, 15, 2.6f, 1.5f};
        case Taillight: return {setup.taillightColor, setup.defaultIntensityForBrakeLights};
        case Reverselight: return {setup.reverselightColor, setup.defaultIntensityForReverseLights, 4.5f};
        // Both sides' indicators land here, as would a kind without a case of its own.
        default: return {setup.indicatorColor, setup.defaultIntensityForIndicatorLights};
    }
}

LensFlare& AddFlare(SceneObject& object, float size) {
    auto& flare = object.Add<LensFlare>();
    flare.intensity = 0;
    flare.size = size;
    return flare;
}

// The glow holds bare pointers to the light and the flare beside it, so none of the three may be
// removed alone.
Light& AddBeacon(SceneObject& parent, const std::string& name, const CarModel::Lamp& lamp, Color color) {
    SceneObject& object = parent.AddChild(name, lamp.position);
    auto& light = object.Add<Light>();
    light.color = color;
    light.intensity = 0;
    light.range = 11;

    auto& glow = object.Add<BeaconGlow>();
    glow.light = &light;
    glow.flare = &AddFlare(object, 2.6f);
    glow.lens = lamp.renderer;
    return light;
}

}  // namespace

// A lamp ahead of the origin keeps a yaw of 0; one at or behind it is turned by 180. A reverse
// lamp at z = -1.9 thus shines backwards, 15 degrees downwards. The style's intensity goes to the
// module, while the light itself starts at 0.
Motra_Light& AddLamp(SceneObject& parent, Motra_Light::LightType type, const CarModel::Lamp& lamp) {
    const LampStyle style = StyleOf(type);
    SceneObject& object =
        parent.AddChild(EnumName(type), lamp.position, FromEuler(style.dip, lamp.position.z > 0 ? 0 : 180, 0));
    auto& source = object.Add<Light>();
    source.kind = Light::Kind::Spot;
    source.color = style.color;
    source.intensity = 0;
    source.range = style.range;
    source.spotAngle = style.spotAngle;
    AddFlare(object, style.flareSize);

    auto& module = object.Add<Motra_Light>();
    module.lightType = type;
    module.intensity = style.intensity;
    module.useLensFlares = Motra_GenericComponent::MotraSettings().lightsSetupData.useLensFlares;
    // Both beams share a lens, and only one of them can work it.
    if (style.lensGlow > 0) module.emissiveRenderer = lamp.renderer;
    module.emissiveColor = style.color.Scaled(style.lensGlow);
    return module;
}

Motra_PoliceLights& AddSirenLights(SceneObject& object, const CarModel::Pair<CarModel::Lamp>& beacons) {
    auto& siren = object.Add<Motra_PoliceLights>();
    siren.redLights = {&AddBeacon(object, "RedLight", beacons.left, {1, 0.08f, 0.06f})};
    siren.blueLights = {&AddBeacon(object, "BlueLight", beacons.right, {0.12f, 0.3f, 1})};
    return siren;
}

void AddLights(const VehicleBuild& build) {
    const CarModel& model = build.model;
    // The module's object is at the vehicle's origin, as `AddLamp` needs to tell front from back.
    SceneObject& holder = build.AddModule<Motra_Lights>().Object();
    const auto addPair = [&](const auto& lamps, Motra_Light::LightType left, Motra_Light::LightType right) {
        AddLamp(holder, left, lamps.left);
        AddLamp(holder, right, lamps.right);
    };
    addPair(model.headLamps, Headlight_LowBeam, Headlight_LowBeam);
    addPair(model.headLamps, Headlight_HighBeam, Headlight_HighBeam);
    addPair(model.tailLamps, Brakelight, Brakelight);
    addPair(model.reverseLamps, Reverselight, Reverselight);
    addPair(model.frontIndicators, IndicatorLeftLight, IndicatorRightLight);
    addPair(model.rearIndicators, IndicatorLeftLight, IndicatorRightLight);

    // Few lamps can be drawn at once: other cars' headlights must not take the player's places.
    if (build.IsComputerDriven())
        for (Motra_Light* lamp : holder.GetAllInChildren<Motra_Light>())
            lamp->overrideRenderMode = lamp->lightType == Headlight_LowBeam;
    // The left beacon answers for the pair: without its renderer, neither side is fitted.
    if (model.beacons.left.renderer) AddSirenLights(build.root.AddChild("Motra_PoliceLights"), model.beacons);
}
