/*
 * Paints the facades and the atlas of shop fronts, one cell at a time. Facade and ShopFronts move
 * a CellPainter from cell to cell with GoTo, and the paint functions then draw in shares of that
 * cell, with y going up. Later fills cover earlier ones, so each function works from the wall
 * outwards to frames and shadows. At night the same calls also paint a second texture, which Build
 * hands to the material as its emission. StyleOf ties each facade to its paint function, window
 * grid, gloss and lamp colours.
 */
#include "content/city/CityMaterials.h"
#include "content/kit/Lettering.h"
#include "content/kit/Palette.h"
#include "content/kit/TexturePainter.h"
#include "engine/core/Random.h"

namespace {

constexpr Color kDeepGlass = Color::Hex(0x42648c), kSkyGlass = Color::Hex(0x9cd0ff), kCoolLight = Color::Hex(0xcfe6ff);

constexpr Color Grey(float level) { return Colors::white.Scaled(level); }
constexpr Color Shade(float strength) { return Colors::black.WithAlpha(strength); }

/// Paints a texture by day and, at night, also what shines of it. Places are shares of the current cell.
class CellPainter {
public:
    CellPainter(int pixels, glm::ivec2 cells, TimeOfDay time) : cells_(cells), surface_(pixels, pixels) {
        if (time == TimeOfDay::Night) light_.emplace(pixels, pixels, Colors::black);
    }

    void GoTo(int cell) { corner_ = Vec2(cell % cells_.x, cell / cells_.x); }
    void Fill(Vec2 min, Vec2 max, Color color, Color light = Colors::black) {
        surface_.Rectangle(Uv(min), Uv(max), color);
        // The light takes the alpha of the colour, so whatever covers the surface covers the glow
        // as well. An opaque bar with the default black light hides the lit glass behind it, and
        // Shade(0.4f) dims it by the same share as the surface.
        if (light_) light_->Rectangle(Uv(min), Uv(max), light.WithAlpha(color.a));
    }
    /// Glass that mirrors the sky towards its top.
    void Pane(Vec2 min, Vec2 max, Color low, Color high, Color light) {
        constexpr int kBands = 8;
        for (int i = 0; i < kBands; ++i) {
            const float up = static_cast<float>(i) / kBands;
            // Each band reaches up to the top of the pane and the next one paints over it, so
            // rounding to pixels can leave no gap between bands. This needs opaque colours, as
            // translucent ones would build up towards the top.
            Fill({min.x, Lerp(min.y, max.y, up)}, max, Lerp(low, high, up), light.Scaled(Lerp(0.72f, 1, up)));
        }
    }
    void Write(std::string_view text, Vec2 middle, Vec2 size, Color color) {
        // Strokes are laid out in texture units around the middle, so the size is divided by the
        // cell count here, while the middle goes through Uv.
        const Vec2 box = size / Vec2(cells_);
        const float width = Lettering::Height(text, box) * 0.2f;
        for (const auto& [from, to] : Lettering::Strokes(text, box)) {
            surface_.Line(Uv(middle) + from, Uv(middle) + to, width, color);
            if (light_) light_->Line(Uv(middle) + from, Uv(middle) + to, width, color);
        }
    }
    Shared<Material> Build(float gloss) const {
        auto material = Material::Make(Colors::white, gloss);
        material->texture = surface_.Build();
        if (light_) {
            material->emissionTexture = light_->Build();
            material->emission = Grey(1.12f);
        }
        return material;
    }

private:
    Vec2 Uv(Vec2 place) const { return (corner_ + place) / Vec2(cells_); }

    glm::ivec2 cells_;
    Vec2 corner_;
    TexturePainter surface_;
    std::optional<TexturePainter> light_;
};

/// What differs from one window to the next.
struct Window {
    Color light;  ///< black where nobody is in
    float tone;   ///< 0..1
};

void CurtainWall(CellPainter& cell, Window window) {
    const Color glass = Grey(Lerp(0.8f, 0.92f, window.tone));
    cell.Fill({0, 0}, {1, 1}, Grey(0.66f));
    cell.Pane({0, 0.26f}, {1, 1}, glass.Scaled(0.86f), glass, window.light);
    // Bars stand at the left edge and the middle only. The right edge is closed by the first bar
    // of the next cell, or of the next repeat of the texture.
    for (float x : {0.f, 0.5f}) cell.Fill({x, 0}, {x + 0.04f, 1}, Grey(1));
    cell.Fill({0, 0.24f}, {1, 0.28f}, Grey(1));
}

void RibbonWindows(CellPainter& cell, Window window) {
    cell.Pane({0, 0.32f}, {1, 0.84f}, kDeepGlass, Lerp(kDeepGlass, kSkyGlass, 0.4f + 0.4f * window.tone), window.light);
    for (float x : {0.f, 0.5f}) cell.Fill({x, 0.32f}, {x + 0.035f, 0.84f}, Grey(0.3f));
    cell.Fill({0, 0.78f}, {1, 0.84f}, Shade(0.4f));
    cell.Fill({0, 0.27f}, {1, 0.32f}, Grey(1));
}

void Piers(CellPainter& cell, Window window) {
    // The wall left on both sides joins that of the neighbouring cells. A pier is thus 0.18 + 0.18
    // = 0.36 of a cell wide, or 1.08 m of the 3 m that StyleOf gives.
    cell.Fill({0.18f, 0}, {0.82f, 1}, Grey(0.58f));
    cell.Pane({0.18f, 0.28f}, {0.82f, 0.96f}, kDeepGlass, Lerp(kDeepGlass, kSkyGlass, 0.3f + 0.5f * window.tone),
              window.light);
    cell.Fill({0.48f, 0}, {0.52f, 1}, Grey(0.8f));
    cell.Fill({0.18f, 0}, {0.24f, 1}, Shade(0.3f));
}

void SashWindow(CellPainter& cell, Vec2 min, Vec2 max, Window window) {
    const Vec2 middle = (min + max) / 2.f;
    cell.Fill(min - 0.035f, max + 0.035f, Grey(1));
    cell.Pane(min, max, kDeepGlass, Lerp(kDeepGlass, kSkyGlass, 0.75f), window.light);
    // Windows with a high tone get a blind, drawn before the glazing bars so that they stay in
    // front. It hangs down by tone - 0.4 of the height: a tone of 0.9 covers the upper half, and 1
    // covers 60%.
    if (window.tone > 0.55f)
        cell.Fill({min.x, Lerp(max.y, min.y, window.tone - 0.4f)}, max, Color::Hex(0xd9d2bf),
                  window.light.Scaled(0.7f));
    cell.Fill({middle.x - 0.012f, min.y}, {middle.x + 0.012f, max.y}, Grey(1));
    cell.Fill({min.x, middle.y + 0.07f}, {max.x, middle.y + 0.09f}, Grey(1));
    cell.Fill({min.x, max.y - 0.035f}, max, Shade(0.35f));
    // The shadow goes first, because the sill on the next line covers its upper part and leaves
    // only the strip below the sill dark.
    cell.Fill({min.x - 0.06f, min.y - 0.1f}, {max.x + 0.06f, min.y - 0.04f}, Shade(0.25f));
    cell.Fill({min.x - 0.06f, min.y - 0.06f}, {max.x + 0.06f, min.y - 0.02f}, Grey(1));
}

void Flats(CellPainter& cell, Window window) {
    cell.Fill({0, 0}, {1, 0.04f}, Grey(0.8f));
    SashWindow(cell, {0.28f, 0.28f}, {0.72f, 0.82f}, window);
}

void Cottage(CellPainter& cell, Window window) {
    for (float y = 0; y < 1; y += 0.125f) cell.Fill({0, y}, {1, y + 0.014f}, Shade(0.1f));
    cell.Fill({0.17f, 0.35f}, {0.83f, 0.8f}, Color::Hex(0x66757f));
    SashWindow(cell, {0.33f, 0.37f}, {0.67f, 0.78f}, window);
}

void Cladding(CellPainter& cell, Window window) {
    // The limit lies short of 1 so that the rounding gathered by adding 0.1 cannot produce an
    // eleventh rib on the edge of the cell.
    for (float x = 0; x < 0.99f; x += 0.1f) cell.Fill({x, 0}, {x + 0.035f, 1}, Shade(0.13f));
    cell.Fill({0, 0}, {1, 0.15f}, Grey(0.62f));
    cell.Fill({0.1f, 0.68f}, {0.9f, 0.86f}, Grey(0.45f));
    for (float x : {0.12f, 0.38f, 0.64f})
        cell.Pane({x, 0.695f}, {x + 0.24f, 0.845f}, kDeepGlass, kSkyGlass, window.light);
}

struct FacadeStyle {
    void (*paint)(CellPainter&, Window);
    CityMaterials::WindowGrid grid;
    float gloss;
    float coolShare;  ///< of the lit windows
};

FacadeStyle StyleOf(Finish facade) {
    constexpr std::array<FacadeStyle, 6> kStyles{{{CurtainWall, {8, {3.6f, 3.7f}}, 0.6f, 0.7f},
                                                  {RibbonWindows, {8, {3.6f, 3.6f}}, 0, 0.5f},
                                                  {Piers, {8, {3, 3.6f}}, 0, 0.1f},
                                                  {Flats, {5, {3.1f, 3.2f}}, 0, 0.1f},
                                                  {Cottage, {4, {3.2f, 2.9f}}, 0, 0},
                                                  {Cladding, {4, {6, 8}}, 0, 0.8f}}};
    // The table follows the order of Finish from CurtainWall to Cladding, and no other value may
    // be passed. Piers, for instance, is two past CurtainWall and takes entry 2.
    return kStyles[static_cast<int>(facade) - static_cast<int>(Finish::CurtainWall)];
}

constexpr std::array<std::string_view, CityMaterials::kShopGrid.x * CityMaterials::kShopGrid.y> kShopNames{
    "CAFE",  "BOOKS", "PIZZA",   "BANK",  "FLOWERS", "MARKET", "NOODLES", "SHOES",  "BAKERY",
    "HOTEL", "DINER", "RECORDS", "SPORT", "BARBER",  "GAMES",  "DELI",    "PHONES", "GALLERY"};

void ShopFront(CellPainter& cell, int shop, RandomSource& random) {
    const Color paint = CityMaterials::ShopColor(shop), frame = Lerp(paint, Palette::plastic, 0.65f);
    const Color light = (shop % 4 ? Palette::litWindow : kCoolLight).Scaled(0.85f);
    cell.Fill({0, 0}, {1, 1}, Color::Hex(0xd8d2c6));
    cell.Fill({0.04f, 0}, {0.96f, 0.72f}, frame);
    cell.Fill({0.04f, 0.72f}, {0.96f, 0.95f}, paint, paint.Scaled(0.6f));
    cell.Write(kShopNames[shop], {0.5f, 0.835f}, {0.78f, 0.12f}, Color::Hex(0xfff8e6));
    for (int bay = 0; bay < 4; ++bay) {
        // The door moves with the shop's number: shop 5 has it in bay 1. Its glass starts lower
        // and it shows no goods.
        const bool isDoor = bay == shop % 4;
        const float left = 0.06f + bay * 0.223f, right = left + 0.21f;
        cell.Pane({left, isDoor ? 0.03f : 0.13f}, {right, 0.68f}, kDeepGlass, kSkyGlass, light);
        if (isDoor) {
            cell.Fill({left + 0.1f, 0}, {left + 0.11f, 0.55f}, frame);
            cell.Fill({left, 0.54f}, {right, 0.56f}, frame);
        }
        // Four goods fit in a bay: the steps of 0.048 start 0.015 from the left and stop 0.05
        // short of the right. A door bay draws no random numbers, so changing the bays also
        // changes the goods of all later shops.
        for (float x = left + 0.015f; !isDoor && x < right - 0.05f; x += 0.048f) {
            const Color goods = Color::FromHsv(random.Value(), 0.4f, 0.75f);
            cell.Fill({x, 0.13f}, {x + 0.036f, random.Range(0.18f, 0.36f)}, goods, goods.Scaled(0.55f));
        }
    }
}

}  // namespace

CityMaterials::WindowGrid CityMaterials::GridOf(Finish facade) { return StyleOf(facade).grid; }

// A name that is not in the list gives 18, one past the last shop, which must not be used as an
// index.
int CityMaterials::ShopNamed(std::string_view name) { return std::ranges::find(kShopNames, name) - kShopNames.begin(); }

Color CityMaterials::ShopColor(int shop) {
    // Seven colours serve eighteen shops, so they repeat: CAFE (0) and SHOES (7) share the first.
    constexpr std::array kColors{0xb8402fu, 0x23615au, 0xd9892bu, 0x27508fu, 0x7d3f7au, 0x3d8a47u, 0x33373fu};
    return Color::Hex(kColors[shop % kColors.size()]);
}

Shared<Material> CityMaterials::Facade(Finish facade, TimeOfDay time) {
    const FacadeStyle style = StyleOf(facade);
    CellPainter cell(512, glm::ivec2(style.grid.count), time);
    // The fixed seed gives a facade the same windows on each build. The lamp and brightness are
    // drawn by day too, though only the night texture shows them, so that tones and blinds match
    // between day and night.
    RandomSource random(static_cast<int>(facade));
    for (int i = 0; i < style.grid.count * style.grid.count; ++i) {
        const Color lamp = random.Chance(style.coolShare) ? kCoolLight : Palette::litWindow;
        // About four windows in ten are lit. The rest get a brightness of 0, which makes their
        // light black.
        const float brightness = random.Chance(0.4f) ? random.Range(0.55f, 1) : 0;
        cell.GoTo(i);
        cell.Fill({0, 0}, {1, 1}, Grey(0.92f));
        style.paint(cell, {lamp.Scaled(brightness), random.Value()});
    }
    return cell.Build(style.gloss);
}

Shared<Material> CityMaterials::ShopFronts(TimeOfDay time) {
    // Three columns of 8.4 m and six rows of 4.2 m both come to 25.2 m, so a square texture keeps
    // the lettering in proportion.
    CellPainter cell(1024, kShopGrid, time);
    RandomSource random(1);
    for (int shop = 0; shop < std::ssize(kShopNames); ++shop) {
        cell.GoTo(shop);
        ShopFront(cell, shop, random);
    }
    return cell.Build(0);
}
