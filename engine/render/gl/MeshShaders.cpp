/*
 * Holds the GLSL that turns pooled mesh vertices into lit pixels, and the names of the switches
 * that cut it into variants. The vertex shader reads a surface's matrix, colour, emission, mapping
 * and finish from a table texture, so parts with different materials can share one call; with
 * DECAL, uniforms replace the colour, emission and mapping. The fragment shader multiplies colour
 * by texture, drops or fades what is cut away, then lights, compresses and hazes the rest. Alpha
 * depends on the variant: opaque parts store their glow there, from which PostChain builds its
 * bloom, and transparent ones their coverage. CASTER writes no colour.
 */
#include "engine/render/gl/MeshShaders.h"

// The position of a name is its bit in `Switch`: TEXTURED comes first for 1 << 0, CASTER fifteenth
// for 1 << 14. A name added or moved here needs the same change in the enum, or variants would
// turn on the wrong code.
std::vector<std::string_view> MeshShaders::Switches() {
    // The lamp entries carry a value as well as a name, since the fragment shader uses LAMPS both
    // as a test and as the bound of its loop. They exclude each other, because each gives LAMPS a
    // different value.
    return {"TEXTURED", "EMISSION_MAP", "CUTOUT",  "TRANSPARENT", "ADDITIVE", "UNLIT", "TWO_SIDED", "GLOSSY",
            "SHADOWS",  "SOFT_SHADOWS", "LAMPS 2", "LAMPS 4",     "LAMPS 8",  "DECAL", "CASTER"};
}

const std::string_view MeshShaders::kVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aSurface;

uniform highp sampler2D uSurfaces;
uniform mat4 uToCaster, uToDecal;
uniform vec4 uDecalColor, uDecalEmission, uDecalMapping;

out vec3 vFromEye, vNormal, vShadow, vInDecal;
out vec4 vColor;
out vec2 vUv;
flat out vec3 vEmission, vFinish;

vec4 Surface(int member) {
    int row = int(aSurface);
    return texelFetch(uSurfaces, ivec2((row & 127) * 8 + member, row >> 7), 0);
}

void main() {
    mat3x4 rows = mat3x4(Surface(0), Surface(1), Surface(2));
    vec4 world = vec4(vec4(aPosition, 1.0) * rows, 1.0);
#ifdef CASTER
    gl_Position = uToCaster * world;
#else
    gl_Position = uViewProjection * world;
#endif
    vFromEye = world.xyz - uEye.xyz;

    // Dividing by the squared scale makes the matrix its own inverse transpose.
    vec3 squaredScale = rows[0].xyz * rows[0].xyz + rows[1].xyz * rows[1].xyz + rows[2].xyz * rows[2].xyz;
    vNormal = normalize(vec4(aNormal.xyz / max(squaredScale, 1e-8), 0.0) * rows);

#ifdef DECAL
    vInDecal = (uToDecal * world).xyz;
    vUv = (vInDecal.xy + 0.5) * uDecalMapping.xy + uDecalMapping.zw;
    vColor = uDecalColor;
    vEmission = uDecalEmission.rgb;
#else
    vec4 emission = Surface(4), mapping = Surface(5);
    vUv = aUv * mapping.xy + mapping.zw;
    vColor = Surface(3) * mix(vec4(1.0), vec4(ToLinear(aColor.rgb), aColor.a), emission.w);
    vEmission = emission.rgb;
    vFinish = Surface(6).xyz;
#endif

#ifdef SHADOWS
    // Looking a little off the surface keeps it from shading itself.
    float facing = dot(vNormal, uToSun.xyz);
    vec3 lift = vNormal * (sign(facing) * (1.9 - abs(facing))) + uToSun.xyz * 0.6;
    vShadow = (uToShadow * vec4(world.xyz + lift * uShadow.y, 1.0)).xyz;
#endif
}
)";

// TRANSPARENT raises alpha so that opacity does not dim reflections: alpha 0.2 with a reflection
// peaking at 0.5 gives a cover of 0.2 + 0.8 * 0.5 = 0.6. Light is divided by that cover because
// the output is multiplied by it again, and the floor of 1e-3 keeps the division from zero.
// `Compress` leaves light up to 0.75 alone and bends the rest towards 1, so 1.0 becomes 0.875.
// `Lobe` needs x in 0..1, hence the clamps in its callers. Haze mixes most surfaces into the sky,
// but fades ADDITIVE ones to nothing, as they only add light.
const std::string_view MeshShaders::kFragment = R"(
uniform sampler2D uMain, uSecond;
uniform highp sampler2DShadow uShadowMap;
uniform vec4 uDecalAxis;

in vec3 vFromEye, vNormal, vShadow, vInDecal;
in vec4 vColor;
in vec2 vUv;
flat in vec3 vEmission, vFinish;
out vec4 oColor;

float Sunlit() {
#ifdef SHADOWS
#ifdef SOFT_SHADOWS
    vec3 a = vec3(0.9, 0.35, 0.0) * uShadow.x, b = vec3(-a.y, a.x, 0.0);
    float lit = 0.25 * (texture(uShadowMap, vShadow + a) + texture(uShadowMap, vShadow - a) +
                        texture(uShadowMap, vShadow + b) + texture(uShadowMap, vShadow - b));
#else
    float lit = Saturate(texture(uShadowMap, vShadow) * 3.0 - 1.0);
#endif
    vec2 offCenter = vShadow.xy * 2.0 - 1.0;
    float inMap = Saturate((1.0 - dot(offCenter, offCenter)) * 4.0) * step(vShadow.z, 1.0);
    return mix(1.0, lit, inMap * uShadow.z);
#else
    return 1.0;
#endif
}

vec3 Ambient(vec3 direction) { return mix(uAmbientBelow.rgb, uAmbientAbove.rgb, direction.y * 0.5 + 0.5); }

// A cheap stand-in for a power of a number in 0..1.
float Lobe(float x, float sharpness) {
    float lobe = x / (sharpness - sharpness * x + x);
    return lobe * lobe;
}

void AddLamp(Lamp lamp, vec3 normal, vec3 mirrored, inout vec3 diffuse, inout vec3 glints) {
    vec3 toLamp = lamp.position.xyz - uEye.xyz - vFromEye;
    float squared = dot(toLamp, toLamp);
    toLamp *= inversesqrt(squared + 1e-4);
    float reach = Saturate(1.0 - squared * lamp.position.w) * Saturate(lamp.color.w - dot(lamp.cone.xyz, toLamp));
    // The angle counts for little, or headlights would barely show on the road they graze, yet burn out the car ahead.
    float facing = dot(normal, toLamp);
    vec3 light = lamp.color.rgb * (reach * reach * Saturate(min(facing * 1.5 + 0.3, facing * 0.25 + 0.4)));
    diffuse += light;
    glints += light * Lobe(Saturate(dot(mirrored, toLamp)), 12.0);
}

// Gives the diffuse light, and apart from it what the surface mirrors, which opacity does not dim.
vec3 Shade(vec3 albedo, vec3 direction, out vec3 reflection) {
#ifdef GLOSSY
    vec3 normal = normalize(vNormal);
#else
    vec3 normal = vNormal;
#endif
#ifdef TWO_SIDED
    normal = gl_FrontFacing ? normal : -normal;
#endif
    vec3 mirrored = reflect(direction, normal);
    float facing = Saturate(dot(normal, uToSun.xyz));
    vec3 sun = uSunLight.rgb * Sunlit();
    vec3 diffuse = Ambient(normal) + sun * facing, glints = vec3(0.0);
#ifdef LAMPS
    vec3 lamps = vec3(0.0);
    for (int i = 0; i < LAMPS; ++i) AddLamp(uLamps[i], normal, mirrored, lamps, glints);
    float dazzle = 1.0 / (1.0 + 0.3 * Peak(lamps));
    diffuse += lamps * dazzle;
    glints *= dazzle;
#endif
    reflection = vec3(0.0);

#ifdef GLOSSY
    float gloss = vFinish.x, metal = vFinish.y, coat = vFinish.z;
    float grazing = 1.0 - Saturate(-dot(direction, normal));
    grazing *= grazing;
    grazing *= grazing;
    vec3 sharp = ToLinear(mix(uGround.rgb, Sky(mirrored), Saturate(mirrored.y * 12.0 + 0.5)));
    vec3 blurred = mix(Ambient(mirrored), sharp, gloss * gloss);
    float towardsSun = Saturate(dot(mirrored, uToSun.xyz));
    sun *= Saturate(facing * 8.0);

    float sharpness = 2.0 + 90.0 * gloss * gloss * gloss * gloss;
    vec3 highlights = sun * (Lobe(towardsSun, sharpness) * (1.0 + 0.12 * sharpness)) + glints * 2.0;
    float bare = 1.0 - coat;
    vec3 tint = mix(vec3(0.05 * gloss * bare), albedo, metal);
    reflection = (blurred + highlights) * tint + blurred * (grazing * gloss * gloss * bare * 0.4);
    // Glass mirrors more than the true 4%, or it would read as a black hole; paint would only look pale.
    float headOn = 0.04 + 0.08 * Saturate(gloss * 10.0 - 8.5);
    reflection += coat * (sharp * (headOn + 0.4 * grazing) + sun * (Lobe(towardsSun, 140.0) * 2.0) + glints * 0.3);
    diffuse *= (1.0 - 0.75 * metal) * (1.0 - 0.3 * coat * grazing);
#endif
    return albedo * diffuse;
}

// Rolls highlights off instead of clipping them; the brightest lamps burn towards white.
vec3 Compress(vec3 light) {
    light += max(Peak(light) - 1.5, 0.0) * 0.04;
    vec3 over = max(light - 0.75, 0.0);
    return light - over + 0.25 * over / (over + 0.25);
}

void main() {
    vec4 base = vColor;
#ifdef TEXTURED
    vec4 texel = texture(uMain, vUv);
    base *= vec4(ToLinear(texel.rgb), texel.a);
#endif
#ifdef CUTOUT
    if (base.a < 0.5) discard;
#endif
#ifdef DECAL
    vec3 inside = 0.5 - abs(vInDecal);
    base.a *= step(0.0, min(inside.x, inside.y)) * Saturate(inside.z * 16.0);
    base.a *= Saturate(-dot(vNormal, uDecalAxis.xyz) * 5.0 - 0.5);
#endif

#ifndef CASTER
    float range = length(vFromEye), haze = Haze(range);
    vec3 direction = vFromEye / range, emission = vEmission, reflection = vec3(0.0);
#ifdef EMISSION_MAP
    vec4 glowing = texture(uSecond, vUv);
    emission *= ToLinear(glowing.rgb) * glowing.a;
#endif
#ifdef UNLIT
    vec3 light = base.rgb + emission;
    vec3 color = ToDisplay(min(light, 1.0));
#else
    vec3 light = Shade(base.rgb, direction, reflection) + emission;
#ifdef TRANSPARENT
    base.a = max(base.a, 1e-3);
    float cover = base.a + (1.0 - base.a) * Saturate(Peak(reflection));
    light = (light * base.a + reflection) / cover;
    base.a = cover;
#else
    light += reflection;
#endif
    vec3 color = ToDisplay(Compress(light));
#endif

#if defined(ADDITIVE)
    oColor = vec4(color, Glow(Peak(light)) - uGlow.z) * (base.a * (1.0 - haze));
#elif defined(TRANSPARENT)
    oColor = vec4(mix(color, Sky(direction), haze), 1.0) * base.a;
#else
    oColor = vec4(mix(color, Sky(direction), haze), Glow(Peak(light) * (1.0 - haze)));
#endif
#endif
}
)";
