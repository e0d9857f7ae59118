/*
 * Builds the multiplayer panel: a canvas with a confirmation, the main pages and a loading sheet,
 * and a marker out in the world. The builders lay out widgets and store pointers to them in one
 * Lobby component on the canvas object; titles and messages start blank for the panel to fill.
 * AddLobby must run before AddLeaveRoomButton, which looks the component up in the scene and adds
 * one more button to it. The rows of the room list are made from a template, built by
 * BuildRoomRow.
 */
#include "content/rooms/Rooms.h"
#include "content/rooms/ShownInRoom.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/UI/Ostrel_UI_MultiplayerPanel.h"

using namespace Ui;

namespace {

using Lobby = Ostrel_UI_MultiplayerPanel;

constexpr int kCanvasOrder = 250;  // over the HUD, under the tutorials
/// The lobby talks a lot through toasts, and tutorials stand at its left: this size and place leave room for both.
constexpr Vec2 kCardSize{500, 492}, kCardShift{0, -92};
constexpr int kLongestRoomName = 32;  // letters

/// A card on a veil that covers the screen; show the veil, which is the card's parent.
Layout& AddSheet(Canvas& canvas, std::string name) {
    Image& veil = AddImage(canvas, std::move(name), Spot::Fill(), Theme::veil);
    // The veil takes the pointer, so that a click beside the card does not reach what lies behind
    // it.
    veil.catchesPointer = true;
    Layout& card =
        AddCard(veil, "Card", Spot::At(Anchor::Center, kCardShift, kCardSize), Theme::panel.WithAlpha(0.99f));
    return MakeColumn(card, 28, 14);
}

Label& AddTitle(Layout& header) {
    AddIcon(header, Icons::players, 36, Theme::info);
    // The label grows over the rest of the row; in the main header this pushes the status to the
    // far end.
    return AddLabel(header, "Title", "", Theme::title.Sized(30), Spot::Grow());
}

Button* AddWideButton(Parent parent, std::string_view text, Icons::Icon icon, Look look = Look::Secondary) {
    return &AddButton(parent, text, {look, icon, Spot::Grow()});
}

void AddConfirmation(Canvas& canvas, Lobby& lobby) {
    Layout& card = AddSheet(canvas, "Confirm");
    Animate(card, Entrance::Pop);
    lobby.multiplayerConfirmPanel = card.Object().Parent();
    lobby.confirmTitleText = &AddTitle(AddRow(card, "Header"));
    lobby.confirmMessageText = &AddLabel(card, "Message", "", Theme::body.Sized(19));
    // The spacer takes the free height, so the region and the buttons keep to the foot of the
    // card.
    AddSpacer(card);
    lobby.regionInfoText = &AddLabel(card, "RegionInfo", "", Theme::caption);
    // Created without options; they have to come in later through this pointer.
    lobby.regionDropdown = &AddDropdown(card, "Region", {});

    Layout& buttons = AddRow(card, "Buttons");
    lobby.confirmCancelButton = AddWideButton(buttons, "Cancel", nullptr);
    lobby.confirmEnterButton = AddWideButton(buttons, "Enter", Icons::online, Look::Primary);
}

/// A big button that also says what it does.
Button* AddChoice(Layout& section, const char* name, const char* explanation, Icons::Icon icon, Look look) {
    Button& button = AddButton(section, name, {look, icon, Spot::Sized(0, 66)});
    // The button's contents become a row, in which the spacer pushes the explanation to the far
    // edge.
    MakeRow(button, {20, 0}, 14);
    AddSpacer(button);
    // The ink follows the look: on a primary button the accent's own ink, thinned to three
    // quarters so that the explanation stays behind the name, otherwise the muted one.
    const Color ink = look == Look::Primary ? Theme::onAccent.WithAlpha(0.75f) : Theme::muted;
    AddLabel(button, "Explanation", explanation, Theme::caption.In(ink));
    return &button;
}

void AddMainMenu(Layout& section, Lobby& lobby) {
    // The object is kept, not the layout, since a page is opened and closed by its active state.
    lobby.mainMenuSection = &section.Object();
    lobby.quickJoinButton = AddChoice(section, "Quick Join", "Any open room", Icons::flash, Look::Primary);
    lobby.createRoomButton = AddChoice(section, "Create Room", "Host your own", Icons::plus, Look::Secondary);
    lobby.browseRoomsButton = AddChoice(section, "Browse Rooms", "See who is driving", Icons::search, Look::Secondary);
    lobby.joinByCodeButton = AddChoice(section, "Join by Name", "Private rooms too", Icons::key, Look::Secondary);
    AddSpacer(section);
    lobby.backButton = &AddButton(section, "Back", {Look::Plain, Icons::back});
}

TextField* AddRoomNameField(Layout& section, std::string_view placeholder) {
    AddLabel(section, "Caption", "ROOM NAME", Theme::overline);
    return &AddTextField(section, "RoomName", placeholder);
}

/// At the foot of the section.
Layout& AddButtonRow(Layout& section) {
    // The spacer must come before the row: it takes the height left over and so pushes the buttons
    // down.
    AddSpacer(section);
    return AddRow(section, "Buttons");
}

void AddCreateRoom(Layout& section, Lobby& lobby) {
    lobby.createRoomSection = &section.Object();
    lobby.roomNameInput = AddRoomNameField(section, "Name your room");
    // Two limits hold together, one in letters and one in bytes, since letters can differ in their
    // number of bytes.
    lobby.roomNameInput->characterLimit = kLongestRoomName;
    lobby.roomNameInput->drawnByteLimit = Protocol::kMaxName;  // as the room is named, spelled

    Layout& size = AddSetting(section, "Players");
    lobby.maxPlayersSlider = &AddSlider(size, "MaxPlayers", 2, 20, 8, Spot::Sized(260, 0));
    // A number of players has no fractions; without this the handle could rest between two of the
    // values from 2 to 20.
    lobby.maxPlayersSlider->wholeNumbers = true;
    lobby.maxPlayersText =
        &AddLabel(size, "Count", "", Theme::heading.Digits().Aligned(Anchor::Right), Spot::Sized(36, 0));
    lobby.privateRoomToggle = &AddToggle(AddSetting(section, "Private"), "Toggle");
    AddLabel(section, "Hint", "A private room is not listed. Friends join it by its name.", Theme::caption.Wrapped());

    Layout& buttons = AddButtonRow(section);
    lobby.cancelCreateButton = AddWideButton(buttons, "Cancel", nullptr);
    lobby.confirmCreateButton = AddWideButton(buttons, "Create", Icons::plus, Look::Primary);
}

void AddJoinByName(Layout& section, Lobby& lobby) {
    lobby.joinByCodeSection = &section.Object();
    lobby.roomCodeInput = AddRoomNameField(section, "The room to join");
    // The same byte limit as in AddCreateRoom, so that a name that fits there can be typed here as
    // well.
    lobby.roomCodeInput->drawnByteLimit = Protocol::kMaxName;
    AddLabel(section, "Hint", "Type it exactly as its host did, capitals included.", Theme::caption.Wrapped());

    Layout& buttons = AddButtonRow(section);
    lobby.cancelJoinButton = AddWideButton(buttons, "Cancel", nullptr);
    lobby.confirmJoinButton = AddWideButton(buttons, "Join", Icons::forward, Look::Primary);
}

void AddRoomList(Layout& section, Lobby& lobby) {
    lobby.browseRoomsSection = &section.Object();
    ScrollView& list = AddScrollList(section, "Rooms");
    // Rows go into the scrolled content, while the NoRooms label hangs on the list itself and so
    // is not among them.
    lobby.roomListContainer = &list.content->Object();
    // The key must be the one under which RegisterRoomScreens registers BuildRoomRow.
    lobby.roomItemPrefab = Resources::Load<Template>(kRoomRow);
    lobby.noRoomsText = &AddLabel(list, "NoRooms", "", Theme::body.In(Theme::muted).Centered(), Spot::Fill());

    Layout& buttons = AddRow(section, "Buttons");
    lobby.backFromBrowseButton = AddWideButton(buttons, "Back", Icons::back);
    lobby.refreshButton = AddWideButton(buttons, "Refresh", Icons::refresh);
}

void AddMainPages(Canvas& canvas, Lobby& lobby) {
    Layout& card = AddSheet(canvas, "Main");
    lobby.mainPanel = card.Object().Parent();
    Layout& header = AddRow(card, "Header");
    lobby.titleText = &AddTitle(header);
    lobby.statusText = &AddLabel(header, "Status", "", Theme::caption.Literal());

    // Makes one page below the header. The four pages are built inactive and each grows into the
    // free height, so two active at once would have to share it.
    const auto section = [&card](const char* name) -> Layout& {
        Layout& column = AddColumn(card, name, Spot::Grow(), 10);
        column.Object().SetActive(false);
        Animate(column, Entrance::Fade);
        return column;
    };
    AddMainMenu(section("Menu"), lobby);
    AddCreateRoom(section("Create"), lobby);
    AddJoinByName(section("Join"), lobby);
    AddRoomList(section("Browse"), lobby);
}

/// On its own, since it also shows while the service is being reached and no page is open.
void AddLoading(Canvas& canvas, Lobby& lobby) {
    Layout& card = AddSheet(canvas, "Loading");
    card.EditStyle().align = Anchor::Center;
    lobby.loadingPanel = card.Object().Parent();
    Animate(AddIcon(card, Icons::online, 72, Theme::info), Entrance::Pulse);
    lobby.loadingText = &AddLabel(card, "Text", "", Theme::heading.Centered().Wrapped());
}

}  // namespace

// The panel fills the labels in their order, so there is no icon among them.
void BuildRoomRow(SceneObject& root) {
    root.Add<Widget>();
    MakeColumn(root);
    Layout& row = AddListRow(root, "Row");
    Layout& about = AddColumn(row, "About", Spot::Grow(), 0);
    // Name, Players, Scene is the order the panel counts on; a label put in between would shift
    // the texts after it by one. The Join button is added last, behind all three.
    AddLabel(about, "Name", "", Theme::body.Bold().Literal());
    Layout& details = AddRow(about, "Details");
    AddLabel(details, "Players", "", Theme::caption.In(Theme::info));
    AddLabel(details, "Scene", "", Theme::caption);
    AddButton(row, "Join", {.look = Look::Primary, .spot = Spot::Sized(96, 52)});
}

void AddLobby(const Pose& markerPose) {
    Canvas& canvas = AddCanvas("Lobby", kCanvasOrder);
    // The component has to exist first, as the three builders below write their widgets into its
    // fields.
    Lobby& lobby = canvas.Object().Add<Lobby>();
    AddConfirmation(canvas, lobby);
    AddMainPages(canvas, lobby);
    AddLoading(canvas, lobby);
    AddLobbyMarker(markerPose);
}

Button* AddLeaveRoomButton(Parent parent) {
    // Finds the component that AddLobby has put on its canvas. Without one there is no button, and
    // the caller has to allow for null.
    Lobby* lobby = Scenes::Find<Lobby>();
    if (!lobby) return nullptr;
    lobby->leaveRoomButton = &AddButton(parent, "Leave room", {Look::Danger, Icons::exit});
    // From here on the button's active state follows the room: it is hidden now, and a component
    // on the parent switches it.
    ShownInRoom::Apply(lobby->leaveRoomButton->Object());
    return lobby->leaveRoomButton;
}
