/*
 * Turns shader sources into GL programs, one for each variant asked for, and keeps them until the
 * Shader ends. `Use` builds a missing program and makes it current, and `Set` then writes to that
 * one, so `Use` has to come first. Errors go to the log and do not stop the caller. The shared
 * sources at the end give stages the view's uniforms and helpers, and a vertex stage for
 * whole-screen passes.
 */
#include "engine/render/gl/Shader.h"

#include "engine/core/Log.h"

namespace {

/// In the order of `Gl::Unit`.
constexpr const char* kSamplers[] = {"uMain", "uSecond", "uThird", "uShadowMap", "uSurfaces"};

void Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    GLint compiled = 0;
    glGetShaderiv(stage, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[1024] = "";
        glGetShaderInfoLog(stage, sizeof message, nullptr, message);
        Log::Error("A shader does not compile: {}", message);
    }
    // The program keeps an attached stage alive, so deleting it here merely marks it to go along
    // with the program.
    glAttachShader(program, stage);
    glDeleteShader(stage);
}

void Link(GLuint program) {
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked) return;
    char message[1024] = "";
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    Log::Error("A shader does not link: {}", message);
}

}  // namespace

Shader::Shader(std::string_view vertex, std::string_view fragment, std::vector<std::string_view> switches)
    : vertex_(vertex), fragment_(fragment), switches_(std::move(switches)) {}

Shader::~Shader() {
    for (const auto& [variant, program] : programs_) glDeleteProgram(program);
}

void Shader::Use(uint32_t variant) {
    // A new map entry starts at 0, which stands for not built yet. A program that failed to link
    // still has a name other than 0, so it is not built and logged again at each use.
    GLuint& program = programs_[variant];
    if (!program) program = Build(variant);
    glUseProgram(current_ = program);
}

void Shader::Set(const char* name, Vec4 value) const {
    // A name the variant does not use gives location -1, which GL ignores, so callers may set
    // uniforms that a switch has removed.
    glUniform4fv(glGetUniformLocation(current_, name), 1, &value.x);
}

void Shader::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(current_, name), 1, GL_FALSE, &value[0].x);
}

GLuint Shader::Build(uint32_t variant) const {
    // GLSL wants the version line before anything else, so the defines follow it. With switches
    // CLOUDS and STARS, variant 2 has just bit 1 set and defines STARS alone.
    std::string head = "#version 300 es\n";
    for (size_t bit = 0; bit < switches_.size(); ++bit)
        if (variant >> bit & 1) head += fmt::format("#define {}\n", switches_[bit]);
    head += kShaderPrelude;

    // The view's uniform block keeps its default binding, 0.
    const GLuint program = glCreateProgram();
    Attach(program, GL_VERTEX_SHADER, head + std::string(vertex_));
    Attach(program, GL_FRAGMENT_SHADER, head + std::string(fragment_));
    Link(program);
    // Sampler units are written to the program in use, hence this call. They stay with the
    // program, so once is enough.
    glUseProgram(program);
    for (int unit = 0; unit < std::ssize(kSamplers); ++unit)
        glUniform1i(glGetUniformLocation(program, kSamplers[unit]), unit);
    return program;
}

// The block is laid out by std140, so its members must keep the same order and sizes as the C++
// side that fills it. In `Sky`, `low` ends up cubed and `nearSun` raised to the eighth power.
// `Haze` rises fastest at first: half way through its range it is 0.5 * (1.3 - 0.15) = 0.575, and
// at the end exactly 1.
const std::string_view kShaderPrelude = R"(
precision highp float;
precision highp int;

struct Lamp {
    vec4 position;
    vec4 color;
    vec4 cone;
};

// ViewUniforms describes these.
layout(std140) uniform View {
    mat4 uViewProjection;
    mat4 uToShadow;
    vec4 uEye, uRight, uUp, uForward;
    vec4 uToSun, uSunLight, uSunGlow;
    vec4 uZenith, uHorizon, uGround, uCloud;
    vec4 uAmbientAbove, uAmbientBelow;
    vec4 uHaze, uShadow, uGlow;
    Lamp uLamps[8];
};

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
float Peak(vec3 c) { return max(c.r, max(c.g, c.b)); }

// Light adds up in linear space. A gamma of 2 is near enough to the display's, and far cheaper.
vec3 ToLinear(vec3 c) { return c * c; }
vec3 ToDisplay(vec3 c) { return sqrt(max(c, 0.0)); }

// In display colours, without disc, clouds or stars. The haze has the same colour, so the two meet without a seam.
vec3 Sky(vec3 direction) {
    float low = 1.0 - max(direction.y, 0.0);
    low *= low * low;
    float nearSun = max(dot(direction, uToSun.xyz), 0.0);
    nearSun *= nearSun;
    nearSun *= nearSun;
    return mix(uZenith.rgb, uHorizon.rgb, low) + uSunGlow.rgb * (nearSun * nearSun);
}

float Haze(float range) {
    float t = Saturate((range - uHaze.x) * uHaze.y);
    return t * (1.3 - 0.3 * t);
}

// What the alpha channel of the scene holds: how much a pixel blooms, or else plain opacity.
float Glow(float brightness) { return Saturate((brightness - uGlow.x) * uGlow.y) + uGlow.z; }
)";

// Needs no vertex buffer: vertices 0, 1 and 2 land at (-1, -1), (-1, 3) and (3, -1), one triangle
// that contains the whole screen. Depth equals w, which puts it on the far plane.
const std::string_view kFullScreenVertex = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";
