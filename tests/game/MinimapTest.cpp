/*
 * These tests run the minimap in a loaded game scene and read the result off the scene tree and
 * the widgets' screen rectangles. The fixture extends the scene setup, loads it and waits for the
 * start, so a test body begins with a player on the map. One test follows vehicle icons between a
 * shared pool and the cars, the other checks where badges of places land on the dial. Changes to
 * the scene show up only after time is advanced, except where a test checks at once on purpose.
 */
#include "content/minimap/Minimap.h"

#include "content/game/Police.h"
#include "content/minimap/MinimapBadge.h"
#include "content/minimap/MinimapDial.h"
#include "engine/ui/Widget.h"
#include "game/Scripts/Managers/Ostrel_MinimapManager.h"
#include "game/Scripts/Misc/UIComponents/Ostrel_MinimapItem.h"
#include "tests/game/GameplayTest.h"
#include "vehicle/Scripts/Motra.h"

namespace {

class Minimap : public GameplayTest {
protected:
    Minimap() {
        // Wraps the inherited setup instead of replacing it. It has to be assigned before
        // LoadScene, which builds the scene from it.
        furnish = [base = furnish] {
            base();
            AddMinimap(kSpawn);
            AddPolice({});
        };
        LoadScene();
        AwaitStart();
    }

    static size_t Pooled() {
        return Ostrel_MinimapManager::Instance()->Object().FindChild("MinimapIconPool")->Children().size();
    }
    // Searches inactive children too, so an icon that is merely hidden still counts as lent and
    // "none" means that the vehicle has no icon at all.
    static std::string IconOn(const SceneObject& vehicle) {
        const auto* icon = vehicle.GetInChildren<Ostrel_MinimapItem>(Search::InactiveToo);
        return icon ? icon->Object().name : "none";
    }
    /// From the middle of the dial, in radii; nothing while it is hidden.
    static std::optional<Vec2> PlaceOf(const SceneObject& object) {
        Widget& icon = *object.GetInChildren<MinimapBadge>()->Icon();
        if (!icon.Object().IsActive()) return {};
        const Rect dial = Scenes::Find<MinimapDial>()->GetWidget().ScreenRect();
        // Dividing by the full size and doubling gives radii: on a dial 200 wide, an icon 50 right
        // of the middle is at 0.5, and 1 is the rim.
        return (icon.ScreenRect().Center() - dial.Center()) / dial.Size() * 2.f;
    }
    static SceneObject& AddPlace(Vec3 fromPlayer, const MinimapLook& look) {
        SceneObject& place = SceneObject::Create("Place");
        place.SetPosition(Player().Object().Position() + fromPlayer);
        ShowOnMinimap(place, look);
        return place;
    }
};

TEST_F(Minimap, LendsEachVehicleAnIconOfItsKindAndGrowsOnlyWhenItRunsOut) {
    EXPECT_EQ(IconOn(Player().Object()), "Player(Clone)");
    EXPECT_EQ(Pooled(), 19u);

    std::vector<Ref<SceneObject>> police;
    for (int i = 0; i < 6; ++i) police.push_back(Ostrel::CreateCop({10.f * i, 0, 50}));
    Advance(0.1);
    for (const auto& car : police) EXPECT_EQ(IconOn(*car), "Police(Clone)");
    // Six icons are lent but the pool shrinks by only five, from 19 to 14, so one of the six was
    // made anew.
    EXPECT_EQ(Pooled(), 14u);

    police[0]->SetActive(false);
    Destroy(police[1]);
    Advance(0.1);
    EXPECT_EQ(IconOn(*police[0]), "none");
    // Two cars have gone but the pool gains one icon: the switched-off car gives its icon back,
    // the destroyed one adds none.
    EXPECT_EQ(Pooled(), 15u);

    police[0]->SetActive(true);
    Ostrel_MinimapManager::Instance()->RefreshIcons();
    Advance(0.1);
    EXPECT_EQ(IconOn(*police[0]), "Police(Clone)");
    EXPECT_TRUE(PlaceOf(*police[0]));
    EXPECT_EQ(Pooled(), 14u);
    EXPECT_THAT(log.errors, testing::IsEmpty());
}

TEST_F(Minimap, TurnsWithThePlayerAndPinsOnlyWhatMustBeFound) {
    // The player now faces +x, so on the dial +x must point up and +z to the left.
    Motra::Transport(&Car(), Player().Object().Position(), FromEuler(0, 90, 0));
    const MinimapLook gate = MinimapLooks::Gate(Colors::red), marker = MinimapLooks::Marker(Icons::flag, Colors::red);
    SceneObject &east = AddPlace({95, 0, 0}, gate), &north = AddPlace({0, 0, 95}, gate);
    SceneObject &farGate = AddPlace({-900, 0, 0}, gate), &farMarker = AddPlace({-900, 0, 0}, marker);
    SceneObject& behindIt = AddPlace({-1200, 0, 0}, marker);
    Advance(0.1);

    const Vec2 player = PlaceOf(Player().Object()).value();
    // Places nearby are measured from the player's own icon, not from the middle of the dial. The
    // distance of 95 comes out as half a radius.
    EXPECT_LT(Distance(PlaceOf(east).value() - player, {0, 0.5f}), 0.03f);
    EXPECT_LT(Distance(PlaceOf(north).value() - player, {-0.5f, 0}), 0.03f);
    EXPECT_LT(Distance(PlaceOf(farMarker).value(), {0, -1}), 0.05f);
    // Both markers lie in the same direction beyond the rim and would be pinned to one spot, so
    // they are spread about 0.22 radii apart.
    EXPECT_NEAR(Distance(PlaceOf(behindIt).value(), PlaceOf(farMarker).value()), 0.22f, 0.02f);  // side by side
    // A gate out of range is hidden, whereas a marker at the same place is pinned to the rim.
    EXPECT_FALSE(PlaceOf(farGate));

    StartTheMission();
    EXPECT_FALSE(PlaceOf(farMarker));

    // Held as a Ref because it turns empty when the widget is destroyed, which the last check
    // relies on.
    const Ref<Widget> icon = east.Get<MinimapBadge>()->Icon();
    east.SetActive(false);
    // No time passes before this check: the icon must hide together with its object, not a frame
    // later.
    EXPECT_FALSE(icon->Object().IsActive());
    Destroy(&east);
    Advance(0.1);
    EXPECT_FALSE(icon);
}

}  // namespace
