#pragma once

#include "engine/render/Material.h"

/// White materials for meshes that carry their own colours. They are shared by everything: copy one before editing it.
namespace StockMaterials {

Shared<Material> Matt();
/// Plastic and painted metal.
Shared<Material> Satin();
Shared<Material> Metal();
/// Unlit, so as bright by night as by day.
Shared<Material> Glow();
/// Tinted and see-through.
Shared<Material> Glass();
/// A soft dark patch with rounded corners, for a quad on the ground under something.
Shared<Material> ContactShadow();

}  // namespace StockMaterials
