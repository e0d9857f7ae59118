/*
 * Keeps icons over the minimap's picture where their points in the world appear in it. Each late
 * frame the dial first finds the camera, measures the disc and frees the places on the rim, then
 * places the target and the north mark. Badges run after it and call Place for their own icons, so
 * they rely on that fresh state. Pinned icons out of reach share the rim: whoever comes first
 * keeps its bearing, and later ones move aside.
 */
#include "content/minimap/MinimapDial.h"

#include "content/ui/Kit.h"
#include "game/Scripts/Base/AOstrel_Mission.h"
#include "game/Scripts/Cameras/Ostrel_Minimap_Camera.h"
#include "game/Scripts/Managers/Ostrel_GameplayManager.h"
#include "game/Scripts/Misc/UIComponents/Ostrel_ArrowIndicator.h"

namespace {

using Kind = MinimapLook::Kind;

constexpr Color kEdge = Color::Hex(0x0c111b);
constexpr float kRim = 0.97f;      ///< where pinned icons wait, as a share of the radius
constexpr float kRimSpacing = 13;  ///< degrees between pinned icons
// So far off that the player's own position hardly changes the bearing, so the mark shows north
// itself and not a spot on the map.
constexpr float kFarAway = 1e5f;

// Dark ink on light faces and white on dark ones, weighing green most. A yellow of (1, 0.8, 0)
// comes to 0.78 and gets dark ink; a red of (0.9, 0.2, 0.2) comes to 0.41 and gets white.
Color InkOn(Color face) { return 0.3f * face.r + 0.6f * face.g + 0.1f * face.b > 0.62f ? kEdge : Colors::white; }

}  // namespace

void MinimapDial::OnCreate() {
    // One box for each kind, which AddIcon finds by the value of the enumerator, so the names must
    // come in that order. The boxes must exist before the target's icon is added.
    for (const std::string& kind : EnumNames::Of<Kind>().All()) tiers_.push_back(&Ui::AddBox(*this, kind));
    target_ = &AddIcon({Kind::Target, Icons::target, Theme::accent, 22});
}

Widget& MinimapDial::AddIcon(const MinimapLook& look) {
    Image& face = Ui::AddImage(*tiers_[static_cast<size_t>(look.kind)], "Icon", Spot::Sized(look.size, look.size),
                               look.color, look.kind == Kind::Place ? 6 : Image::kRound);
    const auto addSymbol = [&](float share, Color color) {
        Ui::AddIcon(face, look.icon.c_str(), std::round(look.size * share), color, Spot::Fill());
    };
    if (look.kind == Kind::Player) {
        // The player has no solid face, just a soft dark patch that sets the symbol off from the
        // map.
        face.color = kEdge.WithAlpha(0.45f);
        face.softness = 8;
        addSymbol(1, look.color);
    } else {
        face.outline = look.kind == Kind::Car ? Colors::white : kEdge;
        face.outlineWidth = 1.5f;
        if (!look.icon.empty()) addSymbol(0.68f, InkOn(look.color));
    }
    return face.GetWidget();
}

void MinimapDial::Place(Widget& icon, Vec3 point, bool pinned) {
    // Turns 0..1 across the picture into -1..1 from its middle: (0.75, 0.5) becomes (0.5, 0).
    // Without a camera the icon is hidden below, pinned or not.
    const Vec2 fromMiddle = camera_ ? Vec2(camera_->WorldToViewport(point)) * 2.f - 1.f : Vec2();
    const bool inside = Length(fromMiddle) <= kRim;
    icon.Object().SetActive(camera_ && (inside || pinned));
    // Leaves before TakeRimPlace, so a hidden icon does not use up a place.
    if (!icon.Object().IsActiveSelf()) return;
    // On whole pixels, or the symbol would shiver on its face.
    const Vec2 pixel = glm::round(disc_.At(0.5f + (inside ? fromMiddle : TakeRimPlace(fromMiddle)) / 2.f));
    if (Distance(Vec2(icon.Object().Position()), pixel) > 0.5f) icon.MoveToScreen(pixel);
}

Vec2 MinimapDial::TakeRimPlace(Vec2 direction) {
    // Degrees clockwise from the top, hence x before y: (1, 0) gives 90.
    float bearing = std::atan2(direction.x, direction.y) * kRadToDeg, side = 0;
    // The slack of 0.1 keeps rounding from making an icon exactly one spacing away count as in the
    // way.
    const auto isInTheWay = [&](float taken) { return std::abs(AngleDifference(taken, bearing)) < kRimSpacing - 0.1f; };
    // One try for each place taken, so the search ends even when the rim is full; icons may then
    // overlap.
    for (size_t tries = rimBearings_.size(); tries > 0; --tries) {
        const auto other = std::ranges::find_if(rimBearings_, isInTheWay);
        if (other == rimBearings_.end()) break;
        // The side is chosen once, or an icon between two others could be pushed back and forth.
        // With 0 and 13 taken, one that wants 5 and goes up tries 13 and settles at 26.
        if (side == 0) side = Sign(AngleDifference(*other, bearing));
        bearing = *other + side * kRimSpacing;
    }
    rimBearings_.push_back(bearing);
    return Vec2(std::sin(bearing * kDegToRad), std::cos(bearing * kDegToRad)) * kRim;
}

void MinimapDial::OnLateFrame() {
    if (const auto* marked = camera_ ? nullptr : FirstInScene<Ostrel_Minimap_Camera>()) camera_ = marked->Cam();
    if (camera_) picture->sprite = camera_->target;
    disc_ = picture->GetWidget().ScreenRect();
    rimBearings_.clear();
    ShowTarget();  // first, so that nothing pushes it aside
    Place(*north, kForward * kFarAway, true);
}

void MinimapDial::ShowTarget() {
    const Ostrel_GameplayManager* game = Ostrel_GameplayManager::Instance();
    // The order of the tests matters: the mission is only read once OnMission has confirmed that
    // there is one.
    if (game && game->OnMission() && Ostrel_ArrowIndicator::IsTarget(game->currentMission->currentTarget))
        Place(*target_, game->currentMission->currentTarget, true);
    else
        target_->Object().SetActive(false);
}
