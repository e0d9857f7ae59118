/*
 * Builds what a player sees in a room: a chat window, a player list, name tags, and buttons for
 * the first two. RegisterRoomScreens ties the template keys to the functions that build a chat
 * line, a player row, a tag and a lobby row. AddRoomScreens creates the managers and one canvas,
 * hands the chat window to the HUD manager and binds the buttons to that manager and to the list.
 * It uses the HUD manager without a check, so the HUD has to be in the scene by then.
 */
#include "content/rooms/Rooms.h"
#include "content/rooms/ShownInRoom.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"
#include "engine/ui/PointerRelay.h"
#include "game/Data/Ostrel_Settings.h"
#include "game/Scripts/Managers/Ostrel_ChatManager.h"
#include "game/Scripts/UI/Ostrel_UI_ChatMessage.h"
#include "game/Scripts/UI/Ostrel_UI_ChatPanel.h"
#include "game/Scripts/UI/Ostrel_UI_Manager.h"
#include "game/Scripts/UI/Ostrel_UI_MultiplayerIngame.h"
#include "game/Scripts/UI/Ostrel_UI_NametagManager.h"
#include "online/client/NetView.h"

using namespace Ui;

namespace {

using PlayerList = Ostrel_UI_MultiplayerIngame;

constexpr const char* kChatLine = "Screens/ChatLine";
constexpr const char* kPlayerRow = "Screens/PlayerRow";
constexpr int kCanvasOrder = 20;
constexpr Color kGlass = Theme::glass.WithAlpha(0.7f);

/// Between the minimap and the touch controls. The field is at the top, clear of a phone's keyboard.
constexpr float kChatTop = 232, kChatWidth = 372, kBarHeight = 52, kLinesHeight = 170;
// Two square buttons, each with its gap. They stand at the same corner as the chat window, so the
// input bar starts this far to the right of it.
constexpr float kButtonsWidth = 2 * (kBarHeight + Theme::kTight);

/// Makes a template's root a rounded surface that lets the pointer through.
void MakeSurface(SceneObject& root, const Spot& spot, Color color, float radius) {
    root.Add<Widget>().SetSpot(spot);
    Image& surface = root.Add<Image>();
    surface.color = color;
    surface.cornerRadius = radius;
    surface.catchesPointer = false;
}

void BuildChatLine(SceneObject& root) {
    root.Add<Widget>();
    MakeRow(root);
    Image& bubble = AddImage(root, "Bubble", {}, kGlass, 9);
    MakeColumn(bubble, {10, 3});
    // The right side of an assignment is evaluated first, so the label is there before the
    // component is added.
    root.Add<Ostrel_UI_ChatMessage>().messageText = &AddLabel(bubble, "Text", "", Theme::body.Sized(16).Wrapped());
}

void BuildPlayerRow(SceneObject& root) {
    MakeSurface(root, Spot::Sized(0, 36), Theme::raised.WithAlpha(0.08f), 9);
    MakeRow(root, {14, 0});
    const Theme::Type detail = Theme::caption.In(Theme::ink.WithAlpha(0.85f)).Digits();
    // The fixed widths after the name make the columns line up from row to row; they take 324 of
    // the card's 700, and the name grows into what is left.
    AddLabel(root, "Name", "", Theme::body.Sized(18).Bold().Literal(), Spot::Grow());
    AddLabel(root, "Score", "", detail, Spot::Sized(116, 0));
    AddLabel(root, "Ping", "", detail, Spot::Sized(100, 0));
    AddLabel(root, "State", "", Theme::caption.Bold().Aligned(Anchor::Right), Spot::Sized(108, 0));
}

void BuildNametag(SceneObject& root) {
    // With its pivot at the bottom, the tag stands above the point it is put at instead of
    // covering it.
    MakeSurface(root, Spot{}.PivotedAt(Anchor::Bottom), kGlass, Image::kRound);
    MakeRow(root, {14, 5}, 8);
    AddImage(root, "MissionIndicator", Spot::Sized(12, 12), Colors::white, Image::kRound);
    AddLabel(root, "Text", "", Theme::body.Sized(17).Bold().Literal());
}

SceneObject& AddChatWindow(Canvas& canvas) {
    // The bar hangs from the top and the view from the bottom, so this height leaves a gap of
    // kTight between them.
    const Vec2 size{kChatWidth, kBarHeight + Theme::kTight + kLinesHeight};
    Widget& window = AddBox(canvas, "Chat", Spot::At(Anchor::TopLeft, {Theme::kMargin, kChatTop}, size));
    auto& chat = window.Object().Add<Ostrel_UI_ChatPanel>();

    Layout& bar =
        AddRow(window, "Input", Spot::Along(Anchor::Top, kBarHeight, {kButtonsWidth, 0, 0, 0}), Theme::kTight);
    chat.inputPanel = &bar.Object();
    chat.inputField = &AddTextField(bar, "Field", "Say something", {.size = {0, kBarHeight}, .grow = 1});
    chat.inputField->Object().Get<Image>()->color = Theme::glass.WithAlpha(0.85f);
    chat.sendButton = &AddIconButton(bar, "Send", Icons::send, Spot::Sized(kBarHeight, kBarHeight));

    // The lines start at the top; when they are too many, the oldest leave the window there.
    Widget& view = AddBox(window, "View", Spot::Along(Anchor::Bottom, kLinesHeight));
    view.clipsChildren = true;
    // The column is tied to the bottom edge and is at least as tall as the view. With few lines it
    // just fills the view and lays them out from the top; past 170 it grows upwards, where the
    // view clips it.
    Spot lines = Spot::Along(Anchor::Bottom);
    lines.minSize.y = kLinesHeight;
    chat.messageContainer = &AddColumn(view, "Lines", lines, 2).Object();
    chat.chatMessagePrefab = Resources::Load<Template>(kChatLine);
    return window.Object();
}

PlayerList& AddPlayerList(Canvas& canvas) {
    // Beside the chat window and short of the touch buttons, and wide enough for a long name behind "[HOST] ".
    const Vec2 inset{Theme::kMargin + kChatWidth + Theme::kGap, kChatTop};
    Image& card = AddPanel(canvas, "Players", Spot::At(Anchor::TopLeft, inset, {700, 0}));
    card.catchesPointer = false;
    MakeColumn(card, 20, 10);
    Animate(card, Entrance::Fade);

    // The component goes on the canvas, not on the card it is given as its panel, so that hiding
    // the card does not switch the component off too.
    auto& list = canvas.Object().Add<PlayerList>();
    list.multiplayerPanel = &card.Object();
    Layout& header = AddRow(card, "Header");
    AddIcon(header, Icons::players, 28, Theme::info);
    list.roomNameText = &AddLabel(header, "Room", "", Theme::heading.Literal(), Spot::Grow());
    list.playerCountText = &AddLabel(header, "Count", "", Theme::caption);
    list.playerListContent = &AddColumn(card, "Rows", {}, 4).Object();
    list.playerListItemPrefab = Resources::Load<Template>(kPlayerRow);
    return list;
}

void AddRoomButtons(Layout& row, PlayerList& list, Ostrel_UI_Manager& hud) {
    const Spot size = Spot::Sized(kBarHeight, kBarHeight);
    // A relay instead of a click: pressing calls HoldButton(true) and letting go
    // HoldButton(false), so the list can stay up for as long as the button is held. The chat
    // button toggles.
    auto& players = AddIconButton(row, "Players", Icons::players, size).Object().Add<PointerRelay>();
    players.onDown.Bind(&list, &PlayerList::HoldButton, true);
    players.onUp.Bind(&list, &PlayerList::HoldButton, false);
    AddIconButton(row, "Chat", Icons::chat, size).onClick.Bind(&hud, &Ostrel_UI_Manager::ToggleChat);
    ShownInRoom::Apply(row.Object());
}

void AddManagers() {
    SceneObject& chat = SceneObject::Create("Ostrel_ChatManager");
    // The NetView goes on first, so it is already on the object when the chat manager is added.
    chat.Add<NetView>();
    chat.Add<Ostrel_ChatManager>();

    auto& tags = SceneObject::Create("Ostrel_UI_NametagManager").Add<Ostrel_UI_NametagManager>();
    tags.nametagPrefab = Ostrel_Settings::Instance()->nametagPrefab;
    tags.verticalOffset = 2.4f;  // just over the health bar of the tallest car
    // The camera trails by some 7 m, and a friend alongside should still have a name.
    tags.fadeStartDistance = 4;
    tags.fadeFullVisibleDistance = 8;
}

}  // namespace

void RegisterRoomScreens() {
    Template::Register(kRoomRow, BuildRoomRow);
    Template::Register(kChatLine, BuildChatLine);
    Template::Register(kPlayerRow, BuildPlayerRow);
    Template::Register("Screens/Nametag", BuildNametag);
}

void AddRoomScreens() {
    AddManagers();
    Ostrel_UI_Manager& hud = *Scenes::Find<Ostrel_UI_Manager>();
    Canvas& canvas = AddCanvas("Room", kCanvasOrder);
    hud.chatPanel = &AddChatWindow(canvas);
    Layout& buttons = AddRow(canvas, "Buttons", Spot::At(Anchor::TopLeft, {Theme::kMargin, kChatTop}), Theme::kTight);
    // AddPlayerList runs first, being an argument, so the list exists before the buttons are bound
    // to it.
    AddRoomButtons(buttons, AddPlayerList(canvas), hud);
}
