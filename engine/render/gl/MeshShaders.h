#pragma once

#include <string_view>
#include <vector>

/// The shaders that draw from the geometry pool.
namespace MeshShaders {

/// The bits of a variant, in the order of `Switches`.
enum Switch : unsigned {
    kTextured = 1 << 0,
    kEmissionMap = 1 << 1,
    kCutout = 1 << 2,
    kTransparent = 1 << 3,
    kAdditive = 1 << 4,
    kUnlit = 1 << 5,
    kTwoSided = 1 << 6,
    kGlossy = 1 << 7,
    kShadows = 1 << 8,
    kSoftShadows = 1 << 9,
    kTwoLamps = 1 << 10,
    kFourLamps = 1 << 11,
    kEightLamps = 1 << 12,
    kDecal = 1 << 13,  ///< the material comes from uniforms, and is projected
    kCaster = 1 << 14  ///< depth alone, seen from the sun
};

std::vector<std::string_view> Switches();
extern const std::string_view kVertex, kFragment;

}  // namespace MeshShaders
