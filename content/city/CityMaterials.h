#pragma once

#include "content/city/City.h"
#include "engine/render/Material.h"

/// What a face of the city is drawn with. All take their colour from the vertices.
enum class Finish {
    Plain,
    Glow,  ///< lamps and lit signs: plain by day
    Water,
    Asphalt,
    Paving,
    Grass,
    AsphaltOver,  ///< these three lie flat on other ground
    PavingOver,
    GrassOver,
    Marking,    ///< lies on all of those
    LightPool,  ///< a round patch of light, added to what is under it
    Shops,      ///< an atlas of shop fronts
    CurtainWall,
    RibbonWindows,
    Piers,
    Flats,
    Cottage,
    Cladding,
    Count
};

namespace CityMaterials {

/// The windows of a facade's texture, which tiles.
struct WindowGrid {
    int count;  ///< across, and also up
    Vec2 size;  ///< m of wall for each
};

inline constexpr glm::ivec2 kShopGrid{3, 6};
inline constexpr Vec2 kShopSize{8.4f, 4.2f};  ///< m

/// In the order of `Finish`.
std::vector<Shared<Material>> All(TimeOfDay time);
WindowGrid GridOf(Finish facade);
int ShopNamed(std::string_view name);
Color ShopColor(int shop);

Shared<Material> Facade(Finish facade, TimeOfDay time);
Shared<Material> ShopFronts(TimeOfDay time);

}  // namespace CityMaterials
