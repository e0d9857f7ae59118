#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Fields.h"

/// A set of layers.
struct LayerMask {
    uint32_t bits = 0;

    /// Unknown names add nothing.
    static LayerMask Named(std::initializer_list<std::string_view> names);
    static constexpr LayerMask Only(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0}; }
    static constexpr LayerMask All() { return {~0u}; }

    constexpr bool Has(int layer) const { return bits & Only(layer).bits; }
    constexpr LayerMask With(int layer) const { return {bits | Only(layer).bits}; }
    constexpr LayerMask Without(int layer) const { return {bits & ~Only(layer).bits}; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
    constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
    constexpr LayerMask operator~() const { return {~bits}; }
    bool operator==(const LayerMask&) const = default;

    FIELDS(bits)
};

/// The 32 named layers, and which of them collide.
namespace Layers {

inline constexpr int kCount = 32;
inline constexpr int kDefault = 0, kIgnoreRaycast = 2, kUi = 5;
inline constexpr int kFirstFree = 8;

/// Gives the name to the first free layer, unless one has it. -1 when all are taken.
int Define(std::string_view name);
/// -1 for an unknown name.
int Named(std::string_view name);

/// All layers collide until told otherwise. The table also decides what triggers report.
void SetCollide(int a, int b, bool collide);
LayerMask CollidingWith(int layer);

}  // namespace Layers
