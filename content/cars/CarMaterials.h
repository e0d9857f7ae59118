#pragma once

#include "content/cars/CarShape.h"
#include "content/kit/MeshBuilder.h"

namespace CarMaterials {

/// Sets the builder's colour and section for a finish. The sections are those of `WithPaint`.
void Use(MeshBuilder& builder, CarFinish finish);
/// Paint, lacquered trim, plastic and metal.
std::vector<Shared<Material>> WithPaint(Shared<Material> paint);

Shared<Material> NewPaint(Color color);
Shared<Material> Lens();
/// For a car with nothing inside.
Shared<Material> DarkGlass();

}  // namespace CarMaterials
