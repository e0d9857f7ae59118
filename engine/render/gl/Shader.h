#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/Gl.h"

/// A pair of shader stages, compiled on demand for each combination of its switches.
class Shader {
public:
    /// Bit i of a variant defines `switches[i]` in both stages.
    Shader(std::string_view vertex, std::string_view fragment, std::vector<std::string_view> switches = {});
    Shader(const Shader&) = delete;
    ~Shader();

    void Use(uint32_t variant = 0);
    /// Uniforms of the variant in use.
    void Set(const char* name, Vec4 value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    GLuint Build(uint32_t variant) const;

    std::string_view vertex_, fragment_;
    std::vector<std::string_view> switches_;
    std::map<uint32_t, GLuint> programs_;
    GLuint current_ = 0;
};

/// Source that every stage starts with: the view's uniforms, the sky, the haze.
extern const std::string_view kShaderPrelude;
/// Covers the target, at the far plane, and gives `vUv`.
extern const std::string_view kFullScreenVertex;
