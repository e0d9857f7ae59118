/*
 * Builds the particle, skid mark and light templates that vehicles use, in code instead of from
 * image files. RegisterEffects ties each name to a builder and its figures, so that one builder
 * serves several surfaces. AddPuffs is the base of smoke and dust, AddEmbers that of sparks and
 * flame; builders call one of them first and then override what differs. Both leave the emitter
 * switched off, so other components decide when it runs.
 */
#include "content/vehicles/Effects.h"

#include "content/cars/CarMaterials.h"
#include "content/cars/WheelModel.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Once.h"
#include "content/kit/TexturePainter.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "vehicle/Scripts/Manager/Motra_SkidmarksManager.h"
#include "vehicle/Scripts/Others/Motra_LightBox.h"
#include "vehicle/Scripts/Vehicle/Motra_Exhaust.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelSlipParticles.h"

namespace {

/// From a wheel's object, which is at the top of the hub's travel, to just behind where the tyre meets the ground.
constexpr Vec3 kBehindTyre{0, -0.34f, -0.25f};

// Paints one soft white blob. White leaves the colour to each emitter's startColor, so smoke and
// dust can share it.
Shared<Material> PuffMaterial() {
    TexturePainter painter(64, 64, Colors::white.WithAlpha(0));
    painter.Paint([](Vec2 uv) {
        // The doubling makes the radius 0 in the middle and 1 halfway along an edge, where 1 -
        // radius reaches 0 and the puff has faded out before the square's border can show.
        const float billow = TexturePainter::Noise(uv, 4), radius = Distance(uv, Vec2(0.5f)) * 2;
        return Colors::white.Scaled(0.92f + 0.12f * billow).WithAlpha(Ease(1 - radius) * (0.85f + 0.6f * billow));
    });
    auto material = std::make_shared<Material>();
    // Clamped, or filtering at one edge would mix in texels from the opposite one.
    material->texture = painter.Build(Texture::Edge::Clamp);
    return material;
}

ParticleEmitter& AddEmbers(SceneObject& object) {
    auto& embers = object.Add<ParticleEmitter>();
    // One material is shared by sparks and flames, so a change to it shows in both. Additive
    // blending brightens what lies behind, and the colour above 1 makes the embers brighter than
    // plain white.
    embers.material = Once([] {
        auto material = Material::Make(Colors::white.Scaled(1.6f));
        material->blend = Material::Blend::Additive;
        return material;
    });
    embers.emitting = false;
    embers.fadeIn = 0;
    return embers;
}

// The slip component sits on the same object as the emitter and has the range of emission rates;
// this builder sets how each puff looks and moves.
void BuildGroundCloud(SceneObject& root, Color color, float lifetime, float growth) {
    ParticleEmitter& cloud = AddPuffs(root, color);
    // Raises the start from 0.34 to 0.22 below the wheel's object, so a new puff is not half
    // buried.
    cloud.offset = kBehindTyre + kUp * 0.12f;
    cloud.direction = {0, 0.9f, -1};
    cloud.gravity = -0.17f;  // it rises as fast as it swells, or the ground would cut it off
    cloud.coneAngle = 40;
    cloud.radius = 0.1f;
    cloud.startSpeed = 1.6f;
    cloud.inheritVelocity = 0.35f;
    cloud.startSize = 0.75f;
    cloud.growth = growth;
    cloud.lifetime = lifetime;
    cloud.fadeIn = 0.04f;
    cloud.maxParticles = 60;

    auto& slip = root.Add<Motra_WheelSlipParticles>();
    slip.minEmissionRate = 24;
    slip.maxEmissionRate = 45;
}

// The common look of all sparks, thrown upwards in a wide cone and pulled down by full gravity.
// Callers set the speed and then change the timing or direction.
ParticleEmitter& AddSparks(SceneObject& root, float speed) {
    ParticleEmitter& sparks = AddEmbers(root);
    sparks.startColor = {1, 0.8f, 0.42f};
    sparks.endTint = {1, 0.35f, 0.05f, 0.3f};
    sparks.direction = kUp;
    sparks.coneAngle = 100;
    sparks.radius = 0.08f;
    sparks.startSpeed = speed;
    sparks.startSize = 0.07f;
    sparks.stretch = 0.05f;
    sparks.lifetime = 0.55f;
    sparks.variation = 0.6f;
    sparks.gravity = 1;
    sparks.drag = 1.2f;
    sparks.inheritVelocity = 0.5f;
    sparks.maxParticles = 90;
    return sparks;
}

// One short burst for a blow: it does not loop and waits to be played.
void BuildContactSparks(SceneObject& root) {
    ParticleEmitter& sparks = AddSparks(root, 6.5f);
    sparks.playOnEnable = sparks.looping = false;
    sparks.duration = 0.08f;
    sparks.burst = 12;
    sparks.rateScale = 70;
}

// Leaves looping alone, unlike the contact sparks, since a scrape lasts as long as the touch does.
void BuildScratchSparks(SceneObject& root) {
    ParticleEmitter& sparks = AddSparks(root, 3);
    sparks.playOnEnable = false;
    sparks.rateScale = 10;
}

// Starts where the tyre meets the ground and sprays backwards in a narrower cone. At 90 a second,
// each living about 0.55 s, some 50 are alive at once, within the limit of 90.
void BuildRimSparks(SceneObject& root) {
    ParticleEmitter& sparks = AddSparks(root, 3);
    sparks.offset = kBehindTyre;
    sparks.direction = {0, 0.6f, -1};
    sparks.coneAngle = 35;
    sparks.rate = 90;
}

ParticleEmitter& AddFlame(SceneObject& object) {
    ParticleEmitter& flame = AddEmbers(object);
    // Particles stay in the pipe's own space, so the flame keeps to a moving car instead of
    // trailing behind. At 8.5 for 0.12 s it reaches about 1 m.
    flame.worldSpace = false;
    flame.rate = 220;
    flame.coneAngle = 2;
    flame.startSpeed = 8.5f;
    flame.lifetime = 0.12f;
    flame.variation = 0.18f;
    flame.startSize = 0.22f;
    flame.growth = 0.55f;
    flame.stretch = 0.03f;
    flame.endTint = {2.2f, 0.6f, 0.9f, 0};

    // Light and flare start at intensity 0 and stay dark until something raises them.
    SceneObject& core = object.AddChild("Glow", kForward * 0.25f);
    auto& light = core.Add<Light>();
    light.intensity = 0;
    light.range = 1;
    auto& flare = core.Add<LensFlare>();
    flare.intensity = 0;
    flare.size = 0.45f;
    return flame;
}

// Smoke is emitted from the root and the flame from a child, as each needs an emitter of its own.
// The component is handed the flame directly.
void BuildExhaust(SceneObject& root) {
    ParticleEmitter& smoke = AddPuffs(root, Color::Hex(0xd4d8de, 0.16f));
    smoke.sizeScale = 0.07f;
    smoke.growth = 4;
    smoke.lifetime = 0.8f;
    smoke.coneAngle = 15;

    auto& exhaust = root.Add<Motra_Exhaust>();
    exhaust.flame = &AddFlame(root.AddChild("Flame"));
    exhaust.flameColor = {0.9f, 0.26f, 0.04f};
    exhaust.boostFlameColor = {0.07f, 0.2f, 0.8f};
    exhaust.minEmission = 9;
    exhaust.minSize = 2;
    exhaust.minSpeed = 0.7f;
    exhaust.maxSpeed = 2;
}

/// `ribs` is how clearly the tread shows, 0..1.
void BuildSkidmarks(SceneObject& root, float opacity, float ribs) {
    TexturePainter painter(32, 16);
    painter.Paint([&](Vec2 uv) {
        // Fades both sides of the track: the factor reaches 1 at a seventh of the width, so the
        // middle stays full.
        const float edge = Ease(std::min(uv.x, 1 - uv.x) * 7);
        // Eight half turns make four waves across the width, with grooves centred on 0, 0.25, 0.5,
        // 0.75 and 1. Ribs of 0.45 leave 0.55 of the alpha in a groove, before grain and opacity.
        const float groove = Ease(std::cos(uv.x * 8 * kPi) * 1.5f - 0.3f);
        return Colors::white.WithAlpha(edge * (1 - ribs * groove) * (0.9f + 0.1f * TexturePainter::Noise(uv, 4)));
    });
    auto material = Material::Make(Colors::white.WithAlpha(opacity));
    material->texture = painter.Build();
    material->blend = Material::Blend::Transparent;
    material->unlit = true;
    // Together with the small groundOffset below, this keeps the marks from flickering against the
    // road that they lie on.
    material->depthOffset = 4;
    // The renderer starts without a mesh, as there are no marks yet.
    MeshRenderer::AddTo(root, nullptr, material).castShadows = false;

    auto& marks = root.Add<Motra_Skidmarks>();
    marks.maxMarks = 2048;
    marks.groundOffset = 0.01f;
}

void BuildLightBox(SceneObject& root) {
    MeshBuilder builder;
    builder.BevelledBox({}, {0.2f, 0.1f, 0.04f}, 0.01f);
    MeshRenderer::AddTo(root, builder.Build(), CarMaterials::Lens());
    root.Add<Motra_LightBox>();
}

}  // namespace

ParticleEmitter& AddPuffs(SceneObject& object, Color color) {
    auto& puffs = object.Add<ParticleEmitter>();
    puffs.material = Once([] { return PuffMaterial(); });
    puffs.emitting = false;
    // Colour, size and motion belong to the emitter and not to the shared material, so callers can
    // change them without touching other puffs.
    puffs.startColor = color;
    puffs.variation = 0.35f;
    puffs.gravity = -0.05f;
    puffs.drag = 2;
    puffs.spin = 50;
    return puffs;
}

void RegisterEffects() {
    // The figures are captured by value because the builder runs only when the template is built,
    // after this function has returned. TyreSmoke, for instance, then calls BuildGroundCloud with
    // the root, its colour, 1.5 and 4.2.
    const auto add = [](const std::string& name, auto build, auto... values) {
        Template::Register("Effects/" + name, [=](SceneObject& root) { build(root, values...); });
    };
    add("TyreSmoke", BuildGroundCloud, Color::Hex(0xf2f2f2, 0.34f), 1.5f, 4.2f);
    add("GrassDust", BuildGroundCloud, Color::Hex(0xa39a6c, 0.36f), 0.9f, 2.8f);
    add("GravelDust", BuildGroundCloud, Color::Hex(0xdcc8a2, 0.42f), 1.4f, 4.2f);
    add("AsphaltMarks", BuildSkidmarks, 0.8f, 0.45f);
    add("GrassMarks", BuildSkidmarks, 0.55f, 0.15f);
    add("GravelMarks", BuildSkidmarks, 0.4f, 0.25f);
    add("ContactSparks", BuildContactSparks);
    add("ScratchSparks", BuildScratchSparks);
    add("RimSparks", BuildRimSparks);
    add("Exhaust", BuildExhaust);
    add("LightBox", BuildLightBox);
    add("WheelBlur", [](SceneObject& root) { AddWheelBlurModel(root.AddChild("Disc")); });
    add("Motra_SkidmarksManager", [](SceneObject& root) { root.Add<Motra_SkidmarksManager>(); });
}
