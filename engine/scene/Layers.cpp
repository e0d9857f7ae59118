/*
 * Holds one shared table of layer names and collision masks, which the functions here search by
 * name or index. Names become indices, with -1 for none, and indices become mask bits.
 */
#include "engine/scene/Layers.h"

#include "engine/core/Services.h"

namespace {

struct Table {
    Table() {
        names[Layers::kDefault] = "Default";
        names[Layers::kIgnoreRaycast] = "Ignore Raycast";
        names[Layers::kUi] = "UI";
        colliding.fill(LayerMask::All());
    }

    std::array<std::string, Layers::kCount> names;
    std::array<LayerMask, Layers::kCount> colliding;
};

bool IsLayer(int layer) { return layer >= 0 && layer < Layers::kCount; }

}  // namespace

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // An unknown name gives -1, for which With adds no bit.
    for (std::string_view name : names) mask = mask.With(Layers::Named(name));
    return mask;
}

namespace Layers {

int Define(std::string_view name) {
    if (const int known = Named(name); known >= 0) return known;
    auto& names = Service<Table>().names;
    // The search starts at kFirstFree, so a new name never lands on layers 0 to 7.
    const auto free = std::find(names.begin() + kFirstFree, names.end(), "");
    if (free == names.end()) return -1;
    *free = name;
    return static_cast<int>(free - names.begin());
}

int Named(std::string_view name) {
    const auto& names = Service<Table>().names;
    const auto found = std::ranges::find(names, name);
    // An empty name is refused because it would match a layer that has no name yet.
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void SetCollide(int a, int b, bool collide) {
    if (!IsLayer(a) || !IsLayer(b)) return;
    auto& colliding = Service<Table>().colliding;
    // Both rows change together, so the table gives the same answer whichever layer is asked.
    colliding[a] = collide ? colliding[a].With(b) : colliding[a].Without(b);
    colliding[b] = collide ? colliding[b].With(a) : colliding[b].Without(a);
}

LayerMask CollidingWith(int layer) { return IsLayer(layer) ? Service<Table>().colliding[layer] : LayerMask(); }

}  // namespace Layers
