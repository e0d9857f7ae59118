/*
 * Builds the customization bar from the kTabs table: for each row AddPartsBar makes a page, has a
 * Shelf method fill it and adds the tab button that opens it. Pages of tiles go through AddParts,
 * which makes the tiles and hands them back one by one for the part's own listener and picture.
 * Rings, pips and underlines keep no choice of their own; their predicates read the player's
 * loadout, a widget or a page's active flag afresh.
 */
#include "content/garage/PartsBar.h"

#include "content/cars/CarModel.h"
#include "content/garage/Catalogue.h"
#include "content/kit/Once.h"
#include "content/kit/Thumbnail.h"
#include "content/ui/ShownWhile.h"
#include "game/Scripts/UI/Animations/Ostrel_UI_TextHighlighter.h"
#include "game/Scripts/UI/Ostrel_UI_PurchaseItem.h"
#include "game/Scripts/UI/Ostrel_UI_PurchaseUpgrade.h"
#include "game/Scripts/UI/Ostrel_UI_RemoveItem.h"
#include "vehicle/Data/Motra_ChangableWheels.h"
#include "vehicle/Scripts/UI/Motra_UI_Color.h"
#include "vehicle/Scripts/UI/Motra_UI_Customizer.h"
#include "vehicle/Scripts/UI/Motra_UI_DecalSetLocation.h"
#include "vehicle/Scripts/UI/Motra_UI_Neon.h"
#include "vehicle/Scripts/UI/Motra_UI_Siren.h"
#include "vehicle/Scripts/UI/Motra_UI_Spoiler.h"
#include "vehicle/Scripts/UI/Motra_UI_Upgrade.h"
#include "vehicle/Scripts/UI/Motra_UI_Wheel.h"

using namespace Ui;

namespace {

using Type = Ostrel_CartItem::CartItemType;
using Loadout = Motra_CustomizationLoadout;
using Offers = std::vector<Catalogue::Offer>;

constexpr float kBarWidth = 1224, kTabHeight = 52, kPageHeight = 120;
constexpr Vec2 kTile{122, kPageHeight}, kWideTile{144, kPageHeight}, kPicture{112, 62};
constexpr int kTopLevel = 5;

// Returns the live loadout by reference, so a predicate that calls this again sees parts fitted
// since. With no player customizer it gives a default-made loadout, which spares the callers a
// null check.
const Loadout& Fitted() {
    static const Loadout nothing;
    const Motra_Customizer* customizer = Motra_UI_CustomizationWidget::PlayerCustomizer();
    return customizer ? customizer->loadout : nothing;
}

Shared<Texture> Thumbnail(const SceneObject& model, Vec3 viewAngles) {
    return PaintThumbnail(model, FromEuler(viewAngles), 2 * kPicture.x, 2 * kPicture.y);
}

// The key must stand for both the build and the angles, as Once is given nothing else to tell two
// pictures apart.
Shared<Texture> Thumbnail(const std::string& key, const Template::Builder& build, Vec3 viewAngles) {
    return Once(key, [&] { return Thumbnail(Template(key, build).Root(), viewAngles); });
}

/// Builds one page of parts. Each `Add` makes a button whose first listener is the cart's.
class Shelf {
public:
    // The shelf is a temporary in AddPartsBar, while the callbacks it binds stay behind on the
    // page. They therefore capture values or scene objects, not `this`.
    Shelf(Layout& page, Pricing pricing) : page_(page), pricing_(pricing) {}

    void AddPaints();
    void AddWheels();
    void AddSpoilers();
    void AddSirens();
    void AddDecals();
    void AddNeons();
    void AddUpgrades();
    // Gives the free function the signature that the tab table needs. Without the `::`, the name
    // would find this member, which takes no argument.
    void AddTuning() { ::AddTuning(page_); }

private:
    struct Tile {
        Button& button;
        Widget& picture;
    };

    /// A tile for each offer, after one that takes the part off. `stock` gets the index, which is -1 for that one.
    void AddParts(Type type, const Offers& offers, const char* none, const std::function<void(Tile, int)>& stock);
    Tile AddTile(const std::string& name, Vec2 size) const;
    Motra_UI_Decal* AddDecalTiles();
    void AddUpgrade(Motra_UI_Upgrade::UpgradeClass kind, Type type, Icons::Icon icon, int Loadout::*level) const;
    template <class Tag>
    void Sell(Button& button, const Ostrel_CartItem& item, const Spot& spot) const;

    Layout& page_;
    Pricing pricing_;
};

template <class Widget>
Widget& BindWidget(Button& button, void (Widget::*click)()) {
    Widget& widget = button.Object().Add<Widget>();
    button.onClick.Bind(&widget, click);
    return widget;
}

/// The builders of the kit put a row of text on a button; this one starts out bare.
Button& AddBareButton(Parent parent, const std::string& name, const Spot& spot) {
    Button& button = AddButton(parent, name, {.spot = spot});
    // Both go at once because callers add their own child named "Text", and two would otherwise
    // share that name.
    DestroyNow(button.Object().Get<Layout>());
    DestroyNow(button.Object().FindChild("Text"));
    return button;
}

Shelf::Tile Shelf::AddTile(const std::string& name, Vec2 size) const {
    Button& button = AddBareButton(page_, name, {.size = size});
    // The shop needs a line under the name for the price, so the picture moves up from 16 to 7
    // below the top and the name from 12 to 26 above the bottom. The tile that takes a part off
    // moves too, which keeps the row level.
    const bool priced = pricing_ == Pricing::Shop;
    Widget& picture = AddBox(button, "Picture", Spot::At(Anchor::Top, {0, priced ? 7.f : 16.f}, kPicture));
    AddLabel(button, "Text", name, Theme::body.Sized(17).Bold(), Spot::At(Anchor::Bottom, {0, priced ? 26.f : 12.f}));
    return {button, picture};
}

template <class Tag>
void Shelf::Sell(Button& button, const Ostrel_CartItem& item, const Spot& spot) const {
    if (pricing_ == Pricing::Free) return;
    Tag& tag = BindWidget<Tag>(button, &Tag::OnPointerClick);
    tag.item = item;
    tag.priceText = &AddLabel(button, "Price", "", Theme::caption.Bold().In(Theme::accent), spot);
    // The panel is the price label's own object, so switching it off hides the price and brings up
    // the text that shares its spot.
    tag.pricePanel = &tag.priceText->Object();
    ShownWhile::Set(
        AddLabel(button, "Owned", item.IsUpgrade() ? "Maxed" : "Owned", Theme::caption.In(Theme::good), spot),
        [&tag] { return !tag.pricePanel->IsActiveSelf(); });
}

// Runs `stock` straight away, so that callback may capture locals by reference; what it leaves on
// the tile for later may not. Offers are numbered from 0 in catalogue order, and the number serves
// as part index, paint enumerator or position in a folder, so reordering the catalogue alone would
// pair names with other parts.
void Shelf::AddParts(Type type, const Offers& offers, const char* none, const std::function<void(Tile, int)>& stock) {
    // Narrow tiles let a long row fit. On the decal page, six offers and the None tile at 144 wide
    // would need 7 * 144 + 256 for the places + 7 gaps of 11 = 1341, more than the bar's 1224; at
    // 122 they need 1187.
    const Vec2 size = offers.size() > 5 ? kTile : kWideTile;
    if (none) {
        const Tile tile = AddTile(none, size);
        AddIcon(tile.picture, Icons::close, 36, Theme::muted);
        if (pricing_ == Pricing::Shop)
            BindWidget(tile.button, &Ostrel_UI_RemoveItem::OnPointerClick).item.itemType = type;
        stock(tile, -1);
    }
    for (int index = 0; const auto& [name, price] : offers) {
        const Tile tile = AddTile(name, size);
        const std::string kind = EnumName(type);
        // With kind Wheel and an offer named Sport, the item's texts are Wheel_Sport and Wheel:
        // Sport. Selling comes before `stock` so that the cart's listener is bound ahead of the
        // part's own.
        Sell<Ostrel_UI_PurchaseItem>(tile.button, {type, kind + "_" + name, kind + ": " + name, price},
                                     Spot::At(Anchor::Bottom, {0, 6}));
        stock(tile, index++);
    }
}

Image& ShowPicture(Widget& frame, Shared<Texture> picture) {
    Image& image = AddImage(frame, "Image", Spot::Fill());
    image.sprite = std::move(picture);
    return image;
}

void Shelf::AddPaints() {
    // Null leaves out the tile for -1, so the cast to an enumerator starts at 0.
    AddParts(Type::Paint, Catalogue::Get().paints, nullptr, [](Tile tile, int index) {
        const auto picked = static_cast<Motra_UI_Color::PickedColor>(index);
        const Color color = Motra_UI_Color::ColorOf(picked);
        BindWidget(tile.button, &Motra_UI_Color::OnClick)._pickedColor = picked;
        Image& swatch = AddImage(tile.picture, "Swatch", Spot::Sized(52, 52), color.WithAlpha(1), Image::kRound);
        swatch.gradient = {0.55f, 0.55f, 0.6f};
        swatch.outline = Colors::white.WithAlpha(0.25f);
        AddImage(swatch, "Gleam", Spot::At(Anchor::TopLeft, {12, 9}, {15, 11}), {1, 1, 1, 0.65f}, Image::kRound)
            .softness = 6;
        // Compares with the colour as ColorOf gives it, not with the swatch's copy, whose alpha
        // was set to 1. The capture is by value because the ring outlives this callback.
        MarkWhile(tile.button, [color] { return Fitted().paint == color; });
    });
}

void Shelf::AddWheels() {
    AddParts(Type::Wheel, Catalogue::Get().wheels, "Stock", [](Tile tile, int index) {
        BindWidget(tile.button, &Motra_UI_Wheel::OnClick).wheelIndex = index;
        MarkWhile(tile.button, [index] { return Fitted().wheel == index; });
        // The Stock tile has its listener and ring by now and stops here: -1 is no index into the
        // wheels, and AddParts has already drawn its cross.
        if (index == -1) return;
        const Template& wheel = *Motra_ChangableWheels::Instance()->wheels.at(index).wheel;
        ShowPicture(tile.picture, Once(wheel.Name(), [&] { return Thumbnail(wheel.Root(), {0, 78, 0}); }));
    });
}

void Shelf::AddSpoilers() {
    AddParts(Type::Spoiler, Catalogue::Get().spoilers, "None", [](Tile tile, int index) {
        BindWidget(tile.button, &Motra_UI_Spoiler::OnClick).index = index;
        MarkWhile(tile.button, [index] { return Fitted().spoiler == index; });
        if (index == -1) return;
        const auto build = [index](SceneObject& root) {
            // One plain material for the whole spoiler, with vertex colours off so that those in
            // the mesh don't tint it.
            const Shared<Material> primer = Material::Make(Theme::ink.Scaled(0.8f));
            primer->vertexColors = false;
            BuildSpoiler(root, "Hatchback", index).materials = {primer};
        };
        ShowPicture(tile.picture, Thumbnail("Spoiler" + std::to_string(index), build, {20, 140, 0}));
    });
}

void Shelf::AddSirens() {
    AddParts(Type::Siren, Catalogue::Get().sirens, "None", [](Tile tile, int index) {
        BindWidget(tile.button, &Motra_UI_Siren::Upgrade).index = index;
        MarkWhile(tile.button, [index] { return Fitted().siren == index; });
        if (index == -1) return;
        const auto build = [index](SceneObject& root) { BuildSiren(root, index); };
        ShowPicture(tile.picture, Thumbnail("Siren" + std::to_string(index), build, {22, 25, 0}));
    });
}

Motra_UI_Decal* Shelf::AddDecalTiles() {
    // Matched to the catalogue by position: offer 0 takes the first material of the folder, so
    // both must keep the same order.
    const std::vector<Shared<Material>> decals = Resources::LoadFolder<Material>("Decals");
    AddParts(Type::Decal, Catalogue::Get().decals, "None", [&](Tile tile, int index) {
        auto& widget = BindWidget(tile.button, &Motra_UI_Decal::Upgrade);
        // Looks up the widget's place at the time of asking, so the ring can move to another tile
        // when the place changes.
        MarkWhile(tile.button, [&widget, index] { return Fitted().Decals().at(widget.location) == index; });
        if (index == -1) return;
        widget.material = decals.at(index);
        ShowPicture(tile.picture, widget.material->texture);
    });
    return page_.Object().GetInChildren<Motra_UI_Decal>();
}

void Shelf::AddDecals() {
    // Made before the tiles to stand ahead of them in the row, but filled after them, since its
    // rings need a tile to ask.
    Layout& places = AddGrid(page_, "Places", {116, (kPageHeight - Theme::kGap) / 2}, 2, Spot::Sized(256, kPageHeight));
    // One tile speaks for the rest, so these rings are right as long as the tiles agree on the
    // place.
    const Motra_UI_Decal* anyTile = AddDecalTiles();
    // The order sets the numbers: Bonnet 0, Roof 1, Left 2, Right 3. The tiles use the place to
    // index the loadout's decals, so a new name must go where its entry is.
    for (int location = 0; const char* name : {"Bonnet", "Roof", "Left", "Right"}) {
        Button& button = AddButton(places, name, {.look = Look::Plain});
        BindWidget(button, &Motra_UI_DecalSetLocation::Upgrade).SetLocation(location);
        MarkWhile(button, [anyTile, location] { return anyTile->location == location; });
        ++location;
    }
}

void Shelf::AddNeons() {
    const std::vector<Shared<Material>> neons = Resources::LoadFolder<Material>("Neons");
    AddParts(Type::Neon, Catalogue::Get().neons, "None", [&](Tile tile, int index) {
        auto& widget = BindWidget(tile.button, &Motra_UI_Neon::Upgrade);
        MarkWhile(tile.button, [index] { return Fitted().neonIndex == index; });
        if (index == -1) return;
        widget.material = neons.at(index);
        const Color color = widget.material->color;
        AddImage(tile.picture, "Glow", Spot::Sized(100, 30), color.WithAlpha(0.75f), Image::kRound).softness = 26;
        AddImage(tile.picture, "Tube", Spot::Sized(80, 7), Lerp(color, Colors::white, 0.7f), Image::kRound);
    });
}

// `kind` is also the position in the catalogue's upgrades, so the two must keep the same order.
// `level` names a loadout field, not a number, so that the pips can read it again later.
void Shelf::AddUpgrade(Motra_UI_Upgrade::UpgradeClass kind, Type type, Icons::Icon icon, int Loadout::*level) const {
    const auto& [name, price] = Catalogue::Get().upgrades.at(static_cast<size_t>(kind));
    Button& button = AddBareButton(page_, name, {.size = {0, kPageHeight}, .grow = 1});
    Sell<Ostrel_UI_PurchaseUpgrade>(button, {type, "_" + EnumName(type), name + " upgrade", price},
                                    Spot::At(Anchor::TopRight, {18, 56}));
    auto& widget = BindWidget(button, &Motra_UI_Upgrade::OnClick);
    widget.upgradeClass = kind;

    AddIcon(button, icon, 44, Theme::ink, Spot::At(Anchor::TopLeft, {18, 24}));
    AddLabel(button, "Text", name, Theme::heading, Spot::At(Anchor::TopLeft, {78, 18}));
    Layout& levelRow = AddRow(button, "Level", Spot::At(Anchor::TopLeft, {78, 56}), 5);
    AddLabel(levelRow, "Caption", "Level", Theme::caption);
    widget.levelText = &AddLabel(levelRow, "Number", "0", Theme::caption.Bold().In(Theme::ink));

    Layout& pips = AddRow(button, "Pips", Spot::Along(Anchor::Bottom, 8, 18), 5);
    // Pips count from 1 to compare directly with the level: at level 3 pips 1, 2 and 3 light up,
    // at 0 none does.
    for (int pip = 1; pip <= kTopLevel; ++pip) {
        Image& track = AddImage(pips, "Pip", {.size = {0, 8}, .grow = 1}, Theme::track, Image::kRound);
        ShownWhile::Set(AddImage(track, "Lit", Spot::Fill(), Theme::accent, Image::kRound),
                        [level, pip] { return Fitted().*level >= pip; });
    }
}

void Shelf::AddUpgrades() {
    using enum Motra_UI_Upgrade::UpgradeClass;
    // The arguments of a call must speak of the same upgrade. The levels are plain ints, so a
    // mixed-up field would compile and light the wrong pips.
    AddUpgrade(Engine, Type::UpgradeEngine, Icons::engine, &Loadout::engineLevel);
    AddUpgrade(Handling, Type::UpgradeHandling, Icons::steering, &Loadout::handlingLevel);
    AddUpgrade(Brake, Type::UpgradeBrake, Icons::handbrake, &Loadout::brakeLevel);
    AddUpgrade(Speed, Type::UpgradeSpeed, Icons::speedometer, &Loadout::speedLevel);
}

// Member pointers let one loop fill the pages and store them in the customizer's named fields. A
// new tab needs a Shelf method without arguments, two such fields and a row in the table.
struct Tab {
    const char* name;
    Icons::Icon icon;
    void (Shelf::*fill)();
    Ref<SceneObject> Motra_UI_Customizer::*page;
    Ref<Button> Motra_UI_Customizer::*button;
};

using Pages = Motra_UI_Customizer;
constexpr Tab kTabs[] = {
    {"Paint", Icons::paint, &Shelf::AddPaints, &Pages::paints, &Pages::paintsButton},
    {"Wheels", Icons::wheel, &Shelf::AddWheels, &Pages::wheels, &Pages::wheelsButton},
    {"Spoilers", Icons::car, &Shelf::AddSpoilers, &Pages::spoilers, &Pages::spoilersButton},
    {"Decals", Icons::sticker, &Shelf::AddDecals, &Pages::decals, &Pages::decalsButton},
    {"Neon", Icons::flash, &Shelf::AddNeons, &Pages::neons, &Pages::neonsButton},
    {"Sirens", Icons::police, &Shelf::AddSirens, &Pages::sirens, &Pages::sirensButton},
    {"Upgrades", Icons::engine, &Shelf::AddUpgrades, &Pages::upgrades, &Pages::upgradesButton},
    {"Tuning", Icons::tune, &Shelf::AddTuning, &Pages::customization, &Pages::customizationButton},
};

Button& AddTabButton(Layout& row, const Tab& tab, const SceneObject& page) {
    Button& button =
        AddButton(row, tab.name, {.look = Look::Plain, .icon = tab.icon, .spot = {.size = {0, kTabHeight}, .grow = 1}});
    MakeRow(button, {}, 8).EditStyle().align = Anchor::Center;
    auto& highlighter = button.Object().Add<Ostrel_UI_TextHighlighter>();
    highlighter.ApplyDefaults();
    highlighter.highlightColor = Theme::accent;
    const Spot underline = Spot::Along(Anchor::Bottom, 3, {14, 0}).Floating();
    ShownWhile::Set(AddImage(button, "Underline", underline, Theme::accent, Image::kRound),
                    [&page] { return page.IsActiveSelf(); });
    return button;
}

}  // namespace

// The predicate is kept and asked again later, so whatever it refers to must live as long as the
// widget.
void MarkWhile(Parent widget, std::function<bool()> isChosen) {
    Image& ring = AddImage(widget, "Chosen", Spot::Fill().Floating(), Theme::accent, Theme::kControlRadius);
    ring.ringWidth = 2.5f;
    ShownWhile::Set(ring, std::move(isChosen));
}

void AddPartsBar(Parent parent, Pricing pricing) {
    Image& bar = AddPanel(parent, "Parts", Spot::At(Anchor::Bottom, {0, 20}, {kBarWidth, 0}));
    MakeColumn(bar, {14, 8, 14, 14}, 12);
    Animate(bar, Entrance::Rise);
    auto& pages = bar.Object().Add<Motra_UI_Customizer>();
    // Made ahead of the pages to stand above them in the column; the loop adds its buttons.
    Layout& tabs = AddRow(bar, "Tabs", {}, 0);

    for (const Tab& tab : kTabs) {
        Layout& page = AddRow(bar, tab.name, Spot::Sized(0, kPageHeight), 11);
        page.EditStyle().align = Anchor::Center;
        Animate(page, Entrance::Fade);
        (Shelf(page, pricing).*tab.fill)();
        pages.*tab.page = &page.Object();
        pages.*tab.button = &AddTabButton(tabs, tab, page.Object());
        (pages.*tab.button)->onClick.Bind(&pages, &Pages::OpenCustomizationPanel, &page.Object());
    }
    // Comes after the loop, once the customizer has its references to the pages and buttons.
    pages.OpenCustomizationPanel(pages.paints);
}
