#include "content/game/HudScreens.h"

#include "content/game/OptionsPanel.h"
#include "content/rooms/Rooms.h"
#include "engine/audio/SoundSource.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/UI/Ostrel_UI_Manager.h"

using namespace Ui;

namespace {

using Hud = Ostrel_UI_Manager;

constexpr int kPauseOrder = 400;

/// The card, to put buttons on. It is not modal: the pause button and the chat stay within reach.
Layout& AddVerdict(Canvas& canvas, std::string name, Icons::Icon icon, Color color, std::string_view title,
                   std::string_view explanation) {
    Layout& card = AddCard(canvas, std::move(name), Spot::At(Anchor::Center, {0, 30}, {420, 0}));
    card.Object().SetActive(false);
    Animate(card, Entrance::Pop);

    Layout& header = AddRow(card, "Header");
    header.EditStyle().align = Anchor::Center;
    AddIcon(header, icon, 52, color);
    AddLabel(header, "Title", title, Theme::display.Sized(52).In(color));
    AddLabel(card, "Explanation", explanation, Theme::body.In(Theme::muted).Centered().Wrapped());

    SoundSource& sting = card.Object().Add<SoundSource>();
    sting.clip = Resources::Load<SoundClip>("Sounds/Lose");
    sting.volume = 0.6f;
    sting.playOnEnable = true;
    return card;
}

Image& AddCover(Canvas& canvas, std::string name, Color color) {
    Image& cover = AddImage(canvas, std::move(name), Spot::Fill(), color);
    cover.Object().SetActive(false);
    cover.catchesPointer = true;
    return cover;
}

void AddPauseButtons(Layout& row, Hud& hud) {
    if (Button* leave = AddLeaveRoomButton(row)) leave->onClick.Bind(&hud, &Hud::ResumeGameButton);
    AddButton(row, "Main menu", {Look::Secondary, Icons::home}).onClick.Bind(&hud, &Hud::MainMenuButton);
    AddButton(row, "Restart", {Look::Secondary, Icons::refresh}).onClick.Bind(&hud, &Hud::RestartGameButton);
    AddButton(row, "Resume", {Look::Primary, Icons::play}).onClick.Bind(&hud, &Hud::ResumeGameButton);
}

}  // namespace

void AddBustedCard(Canvas& canvas, Hud& hud) {
    Layout& card = AddVerdict(canvas, "Busted", Icons::police, Theme::info, "BUSTED", "The police have caught you.");
    Button& pay = AddButton(card, "", {.look = Look::Primary, .spot = Spot::Sized(0, 80), .name = "Pay"});
    pay.onClick.Bind(&hud, &Hud::PayFine);
    hud.policeFineText = pay.Object().GetInChildren<Label>();
    hud.bustedLabel = &card.Object();
}

void AddWreckedCard(Canvas& canvas, Hud& hud) {
    Layout& card = AddVerdict(canvas, "Wrecked", Icons::fire, Theme::danger, "WRECKED",
                              "This car is going nowhere. You keep the money you have earned.");
    Layout& buttons = AddRow(card, "Buttons");
    AddButton(buttons, "Garage", {Look::Secondary, Icons::home, Spot::Grow()}).onClick.Bind(&hud, &Hud::Garage);
    AddButton(buttons, "Try again", {Look::Primary, Icons::refresh, Spot::Grow()})
        .onClick.Bind(&hud, &Hud::RestartGameButton);
    hud.wreckedLabel = &card.Object();
}

void AddPauseScreen(Hud& hud) {
    Canvas& canvas = AddCanvas("Pause", kPauseOrder);

    Image& veil = AddCover(canvas, "Paused", Theme::veil.WithAlpha(0.85f));
    Animate(veil, Entrance::Fade);
    Layout& column = AddColumn(veil, "Menu", Spot::Sized(kOptionsPanelSize.x, 0), 16);
    Layout& header = AddRow(column, "Header");
    AddLabel(header, "Title", "Paused", Theme::title, Spot::Grow());
    AddPauseButtons(header, hud);
    AddOptionsPanel(column, true);
    hud.optionsPanel = &veil.Object();

    Image& loading = AddCover(canvas, "Loading", Theme::panel.WithAlpha(1));
    AddLabel(loading, "Text", "Loading...", Theme::title);
    hud.loadingPanel = &loading.Object();
}
