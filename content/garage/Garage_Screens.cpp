/*
 * Builds the menu's canvas: a welcome panel, and four screens that share one top bar and one
 * statistics card. ScreenBuilder makes the empty panels first and fills them afterwards, because
 * their buttons lead to one another. Clicks go to handlers of the menu, the garage or small
 * components on the buttons, and widgets that the menu works with are stored in its fields. Other
 * parts show or hide by conditions given to ShownWhile, which read the state of the garage or of a
 * panel.
 */
#include "content/game/OptionsPanel.h"
#include "content/garage/Garage.h"
#include "content/garage/PartsBar.h"
#include "content/ui/ClickSound.h"
#include "content/ui/ShownWhile.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Managers/Ostrel_MainMenuManager.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/UI/Animations/Ostrel_UI_LayoutGroupElementPopper.h"
#include "game/Scripts/UI/Animations/Ostrel_UI_PanelTransition.h"
#include "game/Scripts/UI/Animations/Ostrel_UI_SliderHighlighter.h"
#include "game/Scripts/UI/Animations/Ostrel_UI_TextPopperOnTextChange.h"
#include "game/Scripts/UI/Ostrel_UI_CartItem.h"
#include "game/Scripts/UI/Ostrel_UI_CustomizationBackButton.h"
#include "game/Scripts/UI/Ostrel_UI_Drag.h"
#include "game/Scripts/UI/Ostrel_UI_KeyInvoker.h"
#include "game/Scripts/UI/Ostrel_UI_MainMenuManager.h"
#include "game/Scripts/UI/Ostrel_UI_Options.h"
#include "game/Scripts/UI/Ostrel_UI_RemoveItem.h"
#include "online/protocol/Protocol.h"

using namespace Ui;

namespace {

using Menu = Ostrel_UI_MainMenuManager;
using From = Ostrel_UI_PanelTransition::SlideDirection;

constexpr float kMargin = Theme::kMargin, kBelowTopBar = 96, kSideWidth = 300, kBigButton = 72;

void SlideIn(Parent widget, From from) {
    auto& transition = widget.object.Add<Ostrel_UI_PanelTransition>();
    transition.transitionType = Ostrel_UI_PanelTransition::TransitionType::FadeSlide;
    transition.slideDirection = from;
    transition.slideDistance = 40;
}

// The invoker plays the click itself, so the button's own ClickSound is removed, or each press
// would sound twice. The same button is returned, ready for further bindings.
Button& WithKey(Button& button, const char* key, const char* sound = "Sounds/Click") {
    DestroyNow(button.Object().Get<ClickSound>());
    auto& invoker = button.Object().Add<Ostrel_UI_KeyInvoker>();
    invoker.invokerKey = key;
    invoker.buttonSFX = Resources::Load<SoundClip>(sound);
    invoker.buttonSFXVolume = 0.5f;
    return button;
}

void AddGleam(Button& button) {
    // The gleam is 200 high, far more than the button, so it must be clipped; being Floating, it
    // takes no place among the button's icon and text.
    button.GetWidget().clipsChildren = true;
    Image& gleam = AddImage(button, "Gleam", Spot::Sized(120, 200).Floating(), {1, 1, 1, 0.55f});
    gleam.softness = 60;
    button.Object().Add<Ostrel_UI_SliderHighlighter>().slider = &gleam;
}

/// Saves rubbing out the suggested name letter by letter.
void AddEraser(TextField& field) {
    Button& eraser = AddFieldButton(field, "Erase", Icons::close);
    // Bound in the order they should run: the text is emptied first, then the field takes the
    // focus, ready to type in.
    eraser.onClick.Bind(&field, &TextField::SetText, "");
    eraser.onClick.Bind(&field, &TextField::Focus);
}

class ScreenBuilder {
public:
    explicit ScreenBuilder(Ostrel_MainMenuManager& garage) : garage_(garage) {
        // This goes first so that everything added later lies in front of it, and it gets the
        // drags that no widget above takes.
        AddBox(canvas_, "Drag").Object().Add<Ostrel_UI_Drag>();
        AddShade(Anchor::Top, 190);
        AddShade(Anchor::Bottom, 220);
    }

    void Build() {
        Widget& screens = AddBox(canvas_, "Screens");
        // The names stand in the order of the enum Screen, since Panel indexes the list by it.
        for (const char* name : {"Main", "Vehicles", "Shop", "Options"}) {
            menu_.panels.push_back(&AddBox(screens, name).Object());
            // The size is 1 only right after the first panel is added, so that one alone starts
            // active.
            menu_.panels.back()->SetActive(menu_.panels.size() == 1);
        }
        // From here on the four panels exist, which LeadTo relies on: AddMain already links to the
        // other three.
        AddMain(Panel(kMain));
        AddVehicles(Panel(kVehicles));
        AddShop(Panel(kShop));
        AddOptions(Panel(kOptions));
        // The top bar and the statistics stand beside the panels, not inside them, and so stay as
        // the panels change.
        AddTopBar(screens);
        AddStats(screens);
        AddWelcome();
        // AddWelcome sets welcomePanel, so this comes after it. The welcome panel is a child of
        // the canvas, not of the screens, or it would be hidden by its own condition.
        ShownWhile::Set(screens, [&menu = menu_] { return !menu.welcomePanel->IsActiveSelf(); });
    }

private:
    enum Screen { kMain, kVehicles, kShop, kOptions };

    SceneObject& Panel(Screen screen) const { return *menu_.panels[screen]; }

    // Adds two bindings, one for the panel and one for the title above it, to those the button
    // already has. The default title suits the ways back to the main screen.
    void LeadTo(Button& button, Screen screen, std::string title = "Main Menu") const {
        button.onClick.Bind(&menu_, &Menu::OpenPanel, &Panel(screen));
        button.onClick.Bind(&menu_, &Menu::SetPanelTitleText, std::move(title));
    }

    void AddShade(Vec2 edge, float depth) const {
        Image& shade = AddImage(canvas_, "Shade", Spot::Along(edge, depth), Theme::veil.WithAlpha(0.7f));
        shade.gradient = Colors::white.WithAlpha(0);
        // Turns an anchor, which runs from 0 to 1, into a direction from that edge inwards: (0.5,
        // 1) becomes (0, -1), and (0.5, 0) becomes (0, 1).
        shade.gradientTowards = 1.f - 2.f * edge;
    }

    static Button& AddBack(SceneObject& panel) {
        return WithKey(AddIconButton(panel, "Back", Icons::back, Spot::At(Anchor::TopLeft, {kMargin, 22})), "Escape",
                       "Sounds/Back");
    }

    void AddTopBar(Widget& screens) const {
        // The extra 72 leaves room for the back button, which stands at the same height in the
        // corner.
        Layout& heading = AddColumn(screens, "Heading", Spot::At(Anchor::TopLeft, {kMargin + 72, 22}), 0);
        AddLabel(heading, "Game", "OSTREL", Theme::overline.In(Theme::accent).With(&TextStyle::tracking, 0.3f));
        menu_.panelTitleText = &AddLabel(heading, "Title", "Main Menu", Theme::title.Sized(30).Shadowed());

        Layout& badges = AddRow(screens, "Badges", Spot::At(Anchor::TopRight, {kMargin, 26}));
        menu_.playerNameText = &AddBadge(badges, "Player", Icons::player, "", {}, Theme::muted);
        menu_.playerNameText->EditStyle() = Theme::body.Bold().Literal().style;
        menu_.moneyText = &AddBadge(badges, "Money", Icons::money, "");
        menu_.moneyText->Object().Add<Ostrel_UI_TextPopperOnTextChange>();
    }

    static void AddStat(Layout& card, const char* name, Ref<Image>& bar, Ref<Image>& upgraded) {
        Layout& row = AddRow(card, name);
        AddLabel(row, "Caption", name, Theme::caption, Spot::Sized(74, 0));
        // The pale bar is made first and the solid one laid over it on the same track, so the pale
        // one shows just where it is longer: with 0.5 now and 0.7 upgraded, from 50 to 70 percent
        // of the width.
        upgraded = &AddProgressBar(row, "Bar", Theme::accent.WithAlpha(0.35f), {.size = {0, 8}, .grow = 1});
        bar = &AddImage(*upgraded->Object().Parent(), "Now", Spot::Fill(), Theme::accent, Image::kRound);
        bar->fill = Fill::Rightwards;
    }

    void AddStats(Widget& screens) const {
        Image& panel = AddPanel(screens, "Stats", Spot::At(Anchor::TopLeft, {kMargin, kBelowTopBar}, {kSideWidth, 0}));
        // Lets drags over the card through to the "Drag" layer behind it.
        panel.catchesPointer = false;
        Layout& card = MakeColumn(panel, {20, 12, 20, 14}, 3);
        menu_.vehicleNameText = &AddLabel(card, "Name", "", Theme::heading);
        AddStat(card, "Power", menu_.vehicleStats_Engine, menu_.vehicleStats_Engine_Upgraded);
        AddStat(card, "Grip", menu_.vehicleStats_Handling, menu_.vehicleStats_Handling_Upgraded);
        AddStat(card, "Speed", menu_.vehicleStats_Speed, menu_.vehicleStats_Speed_Upgraded);
        ShownWhile::Set(panel, [&options = Panel(kOptions)] { return !options.IsActiveSelf(); });
    }

    void AddWelcome() const {
        Widget& panel = AddBox(canvas_, "Welcome");
        menu_.welcomePanel = &panel.Object();
        Layout& logo = AddColumn(panel, "Logo", Spot::At(Anchor::Top, {0, 18}), 0);
        AddLabel(logo, "Game", "OSTREL", Theme::display.Shadowed().With(&TextStyle::tracking, 0.22f));
        SlideIn(logo, From::Top);

        Layout& card = AddCard(panel, "Card", Spot::At(Anchor::Bottom, {0, kMargin}, {500, 0}));
        SlideIn(card, From::Bottom);
        AddLabel(card, "Title", "Welcome, driver", Theme::heading);
        AddLabel(card, "Question", "What should the city call you?", Theme::body.Sized(18).In(Theme::muted));
        Layout& row = AddRow(card, "Entry");
        TextField& field = AddTextField(row, "Name", "Your name", Spot::Grow());
        // Twenty letters as a reader counts them, and no more than the server keeps of the name as others read it.
        field.characterLimit = 20;
        field.drawnByteLimit = Protocol::kMaxNickname;
        AddEraser(field);
        // The binding holds the field, not its text, so the name is read when the handler runs.
        // Submitting the field and pressing Continue share that handler.
        field.onSubmit.Bind(&menu_, &Menu::SetPlayerName, &field);
        menu_.playerNameInputField = &field;
        AddButton(row, "Continue", {.look = Look::Primary}).onClick.Bind(&menu_, &Menu::SetPlayerName, &field);
    }

    void AddMain(SceneObject& panel) const {
        Layout& doors = AddRow(panel, "Doors", Spot::At(Anchor::BottomLeft, Vec2(kMargin)));
        SlideIn(doors, From::Bottom);
        const auto addDoor = [&](const char* name, Icons::Icon icon, Screen screen) -> Button& {
            Button& door =
                AddButton(doors, name, {.look = Look::Glass, .icon = icon, .spot = {.size = {184, kBigButton}}});
            door.Object().Get<Image>()->color = Theme::panel;
            // The caption doubles as the title of the screen behind the door, so renaming a door
            // renames both.
            LeadTo(door, screen, name);
            return door;
        };
        // Bound after LeadTo, so the tutorial call follows the opening of the panel.
        addDoor("Vehicles", Icons::car, kVehicles).onClick.Bind(&menu_, &Menu::ShowVehiclePurchaseTutorial);
        addDoor("Customize", Icons::wrench, kShop).onClick.Bind(&menu_, &Menu::ShowCustomizationTutorial);
        addDoor("Options", Icons::settings, kOptions);
        // Not in the corner where the other screens have their back button: a second click there would quit.
        Button& quit = AddIconButton(doors, "Quit", Icons::power, {.size = Vec2(kBigButton)});
        quit.Object().Get<Image>()->color = Theme::panel;
        quit.onClick.Bind(&menu_, &Menu::Quit);
        AddDeparture(panel);
    }

    void AddDeparture(SceneObject& panel) const {
        Layout& card = AddCard(panel, "Departure", Spot::At(Anchor::BottomRight, Vec2(kMargin), {kSideWidth + 20, 0}));
        MakeColumn(card, 16, 6);
        SlideIn(card, From::Right);

        Layout& scenes = AddRow(card, "Scenes");
        const auto addScene = [&](const char* name, Icons::Icon icon, int index) {
            Button& button = AddButton(scenes, name, {.icon = icon, .spot = Spot::Grow()});
            button.onClick.Bind(&menu_, &Menu::SelectScene, index);
            // The mark follows the scene that Ostrel::GetScene reports, not the click, so it is
            // also right when the menu opens.
            MarkWhile(button, [index] { return Ostrel::GetScene() == index; });
        };
        addScene("Day", Icons::day, Scenes::IndexOf("Ostrel_City"));
        addScene("Night", Icons::night, Scenes::IndexOf("Ostrel_CityNight"));

        menu_.startInMultiplayerToggle = &AddToggle(AddSetting(card, "Multiplayer"), "Toggle");
        menu_.startInMultiplayerToggle->onChanged.Bind(&menu_, &Menu::OnStartInMultiplayerToggleChanged);

        Button& start =
            AddButton(card, "Start", {.look = Look::Primary, .icon = Icons::play, .spot = Spot::Sized(0, kBigButton)});
        start.Object().FindChild("Text")->Get<Label>()->EditStyle().size = 28;
        start.onClick.Bind(&menu_, &Menu::StartScene);
        AddGleam(start);
    }

    void AddVehicles(SceneObject& panel) const {
        Button& back = AddBack(panel);
        // ShowSelectedVehicle runs before the main screen opens; the player may have browsed to
        // another car without selecting it.
        back.onClick.Bind(&garage_, &Ostrel_MainMenuManager::ShowSelectedVehicle);
        LeadTo(back, kMain);

        Layout& bar = AddRow(panel, "Browser", Spot::At(Anchor::Bottom, {0, kMargin}), 20);
        SlideIn(bar, From::Bottom);
        const auto addArrow = [&](const char* name, Icons::Icon icon, const char* key, void (Menu::*browse)()) {
            WithKey(AddIconButton(bar, name, icon, {.size = Vec2(kBigButton)}, Look::Secondary), key)
                .onClick.Bind(&menu_, browse);
        };
        addArrow("Previous", Icons::left, "Left", &Menu::PreviousVehicle);
        AddOffer(bar);
        addArrow("Next", Icons::right, "Right", &Menu::NextVehicle);
        AddPlaces(panel);
    }

    void AddOffer(Layout& bar) const {
        // Select and Buy have one size, so the arrows at either side keep their places when one
        // stands in for the other.
        constexpr Spot kSpot{.size = {320, kBigButton}};
        Button& select = AddButton(bar, "Select", {.look = Look::Primary, .icon = Icons::check, .spot = kSpot});
        select.onClick.Bind(&menu_, &Menu::SelectVehicle);
        LeadTo(select, kMain);
        menu_.selectVehicleButton = &select.Object();

        Button& buy = AddButton(bar, "Buy", {.look = Look::Primary, .icon = Icons::cart, .spot = kSpot});
        buy.onClick.Bind(&menu_, &Menu::PurchaseVehicle);
        menu_.purchaseVehicleButton = &buy.Object();
        menu_.vehiclePriceText = &AddLabel(buy, "Price", "", Theme::heading.In(Theme::onAccent));
    }

    /// A dash for each vehicle of the list, with the one on show lit.
    void AddPlaces(SceneObject& panel) const {
        Layout& row = AddRow(panel, "Places", Spot::At(Anchor::Bottom, {0, kMargin + kBigButton + 18}), 8);
        row.Object().Add<Ostrel_UI_LayoutGroupElementPopper>();
        // One dash per entry at build time: a vehicle added to the list later would have none.
        // Each dash compares its index with the garage's, so browsing needs no call to update
        // them.
        for (int index = 0; index < std::ssize(Ostrel_PlayerVehicles::Instance()->playerVehicles); ++index) {
            Image& dash = AddImage(row, "Place", Spot::Sized(36, 6), Theme::track, Image::kRound);
            ShownWhile::Set(AddImage(dash, "Lit", Spot::Fill(), Theme::accent, Image::kRound),
                            [&garage = garage_, index] { return garage.selectedVehicleIndex == index; });
        }
    }

    void AddShop(SceneObject& panel) const {
        Button& back = AddBack(panel);
        auto& exit = back.Object().Add<Ostrel_UI_CustomizationBackButton>();
        exit.mainMenuPanel = &Panel(kMain);
        back.onClick.Bind(&exit, &Ostrel_UI_CustomizationBackButton::OnClick);
        AddPartsBar(panel, Pricing::Shop);
        AddCart(panel);
    }

    /// It shows only while it holds something.
    void AddCart(SceneObject& panel) const {
        // The bottom inset keeps the card above the parts bar, and the top one below the heading
        // and badges.
        const Spot spot =
            Spot::Along(Anchor::Right, kSideWidth, {0, kBelowTopBar, kMargin, kPartsBarRoom + Theme::kGap});
        Layout& card = AddCard(panel, "Cart", spot);
        MakeColumn(card, 14, 8);
        SlideIn(card, From::Right);
        menu_.cartPanel = &card.Object();
        ShownWhile::Set(card, [&garage = garage_] { return !garage.itemsInCart.empty(); });

        Layout& header = AddRow(card, "Header", {}, 8);
        AddIcon(header, Icons::cart, 26, Theme::accent);
        AddLabel(header, "Title", "Cart", Theme::heading, Spot::Grow());
        AddButton(header, "Clear", {.spot = Spot::Sized(96, 48)}).onClick.Bind(&menu_, &Menu::ClearCart);

        menu_.cartItemsContent = &AddScrollList(card, "Items").content->Object();
        // This row is the hidden model that cartItemReference points to. It lives among the items,
        // so whatever empties the list has to spare it.
        AddCartRow(*menu_.cartItemsContent);

        Button& pay = AddButton(card, "Purchase", {.look = Look::Primary, .spot = Spot::Sized(0, kBigButton)});
        pay.onClick.Bind(&menu_, &Menu::PurchaseCart);
        menu_.purchaseCartButton = &pay.Object();
    }

    void AddCartRow(SceneObject& list) const {
        Layout& row = AddListRow(list, "Row");
        MakeRow(row, {14, 3, 2, 3}, 0);
        row.Object().SetActive(false);
        auto& item = row.Object().Add<Ostrel_UI_CartItem>();
        Layout& texts = AddColumn(row, "Texts", Spot::Grow(), 0);
        item.itemNameText = &AddLabel(texts, "Name", "", Theme::body.Sized(17).Literal());
        item.priceText = &AddLabel(texts, "Price", "", Theme::caption.Bold().In(Theme::accent));
        Button& remove = AddIconButton(row, "Remove", Icons::close, Spot::Sized(48, 48), Look::Plain);
        // The component that handles the click is added to the button inside the call, so the
        // binding's target lives as long as the button itself.
        remove.onClick.Bind(&remove.Object().Add<Ostrel_UI_RemoveItem>(), &Ostrel_UI_RemoveItem::OnPointerClick);
        menu_.cartItemReference = &item;
    }

    /// The controls page has a way back of its own, to the settings; Escape takes that one while it is open.
    void AddOptions(SceneObject& panel) const {
        Button& back = AddBack(panel);
        LeadTo(back, kMain);
        Widget& holder = AddBox(panel, "Holder");
        SlideIn(holder, From::Bottom);
        const Ostrel_UI_Options& options = AddOptionsPanel(holder, false);
        // The path has to match the names given in AddControlsPage, as the result is used without
        // a check.
        WithKey(*options.controls->FindChild("Header/Back")->Get<Button>(), "Escape", "Sounds/Back");
        ShownWhile::Set(back, [&controls = *options.controls] { return !controls.IsActiveSelf(); });
        // All below is for testing; anything that players need must be added above this line.
        if (!Ostrel::AreDebugMessagesOn()) return;

        Layout& row = AddRow(panel, "Testing", Spot::At(Anchor::Bottom, {0, kMargin}));
        AddButton(row, "Add money").onClick.Bind(&menu_, &Menu::Testing_AddMoney);
        AddButton(row, "Unlock all cars").onClick.Bind(&menu_, &Menu::Testing_UnlockAllCars);
        AddButton(row, "Reset save", {.look = Look::Danger}).onClick.Bind(&menu_, &Menu::Testing_ResetSave);
    }

    Ostrel_MainMenuManager& garage_;
    // Members are initialised in the order of their declaration, before the constructor's body:
    // the menu needs the canvas, and the body adds to it. Keep the canvas above the menu.
    Canvas& canvas_ = AddCanvas("Menu");
    Menu& menu_ = canvas_.Object().Add<Menu>();
};

}  // namespace

// The builder is a temporary and is gone when this returns, so callbacks must capture the menu,
// the garage or a panel, as they do, and not the builder: a captured "this" would dangle.
void Garage::AddScreens(Ostrel_MainMenuManager& garage) { ScreenBuilder(garage).Build(); }
