/*
 * Sets up the minimap: the templates for its camera and icons, the manager, and the round dial on
 * the screen. The camera renders the map layer into a texture, which the dial shows once it has
 * found the camera in the scene. Vehicles are not in that picture; ShowOnMinimap gives an object a
 * badge, which keeps an icon for it on the dial. RegisterMinimap has to run before anything is
 * made from these templates.
 */
#include "content/minimap/Minimap.h"

#include "content/minimap/CityMap.h"
#include "content/minimap/MinimapBadge.h"
#include "content/minimap/MinimapDial.h"
#include "content/ui/Kit.h"
#include "engine/scene/Template.h"
#include "game/Scripts/Cameras/Ostrel_Minimap_Camera.h"
#include "game/Scripts/Managers/Ostrel_MinimapManager.h"
#include "game/Scripts/Misc/UIComponents/Ostrel_MinimapItem.h"

using namespace Ui;

namespace {

constexpr float kDiameter = 196;  ///< canvas units
constexpr int kResolution = 392;  ///< two pixels to a unit, which smooths the edges on a small screen
// An orthographic size is half the height of the view, so the picture spans 380 m, a little under
// a metre to each of its 392 pixels.
constexpr float kReach = 190;     ///< m from the middle to the rim
// With a reach of 190 m this is about 0.29 of the radius, which leaves more of the map in view
// ahead than behind.
constexpr float kLookAhead = 55;  ///< m that the player sits below the middle
constexpr int kUnderHud = -5;
constexpr Color kBezel = Color::Hex(0x0c111b, 0.92f);

void BuildCamera(SceneObject& root) {
    auto& camera = root.Add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kReach;
    // Without this mask the real city above the map would be drawn as well and hide it.
    camera.cullingMask = LayerMask::Only(CityMap::Layer());
    camera.drawSky = camera.shadows = false;
    camera.background = CityMap::kCountryside;
    camera.target = Texture::ForCamera(kResolution, kResolution);
    root.Add<Ostrel_Minimap_Camera>();
}

void RegisterIcon(const std::string& name, const MinimapLook& look) {
    // The look is captured by value because the builder runs later, when the caller's temporary is
    // gone.
    Template::Register("Minimap/" + name, [look](SceneObject& root) {
        root.Add<Ostrel_MinimapItem>();
        ShowOnMinimap(root, look);
    });
}

void AddDial() {
    Canvas& canvas = AddCanvas("Minimap", kUnderHud);
    Widget& disc = AddBox(canvas, "Dial", Spot::At(Anchor::TopLeft, {Theme::kMargin + 2, 22}, Vec2(kDiameter)));
    auto& dial = disc.Object().Add<MinimapDial>();
    // The dial uses its picture and its north mark without checking them, so both must be set
    // before its first late frame.
    dial.picture = &AddImage(disc, "Map", Spot::Fill(), Colors::white, Image::kRound);

    Image& bezel = AddImage(disc, "Bezel", Spot::Fill(), kBezel, Image::kRound);
    bezel.ringWidth = 6;
    bezel.outline = Colors::white.WithAlpha(0.3f);
    bezel.shadow = Colors::black.WithAlpha(0.3f);
    bezel.shadowSize = 10;

    Image& north = AddImage(disc, "North", Spot::Sized(20, 20), kBezel.WithAlpha(1), Image::kRound);
    AddLabel(north, "Letter", "N", Theme::heading.Sized(13).Centered(), Spot::Fill());
    dial.north = &north.GetWidget();
}

}  // namespace

void RegisterMinimap() {
    using Kind = MinimapLook::Kind;
    Template::Register("Minimap/Camera", BuildCamera);
    RegisterIcon("Player", {Kind::Player, Icons::navigation, Colors::white, 24});
    // The last value pins the icon: an opponent out of reach waits at the rim, while police, who
    // lack it, disappear from the dial.
    RegisterIcon("Opponent", {Kind::Car, "", Color::Hex(0xc86bff), 13, true});
    RegisterIcon("Police", {Kind::Car, Icons::star, Theme::danger, 17});
}

void AddMinimap(Vec3 overlooked) {
    SceneObject& root = SceneObject::Create("Ostrel_MinimapManager");
    root.SetPosition(overlooked);  // the camera starts out above its manager
    root.Add<Ostrel_MinimapManager>().positionOffset.y = kLookAhead;
    AddDial();
}

void ShowOnMinimap(SceneObject& object, const MinimapLook& look) { object.Add<MinimapBadge>().look = look; }
