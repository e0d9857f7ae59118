#include "content/game/Notices.h"

#include "content/ui/Kit.h"
#include "engine/audio/SoundSource.h"
#include "engine/storage/Resources.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialPopup.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialPopupParent.h"
#include "game/Scripts/UI/Ostrel_UI_Informer.h"

using namespace Ui;

namespace {

constexpr int kTutorialOrder = 300, kToastOrder = 500;  ///< the pause screen lies between
constexpr float kToastFromTop = 104;                    ///< below the mission timer
constexpr float kTutorialFromTop = 296;                 ///< below the minimap and a room's chat bar
constexpr float kToastWidth = 500, kTutorialWidth = 350;

void AddToast(Canvas& canvas) {
    Widget& holder = AddBox(canvas, "Toast");
    Image& panel = AddPanel(holder, "Panel", Spot::At(Anchor::Top, {0, kToastFromTop}, {kToastWidth, 0}));
    panel.Object().SetActive(false);
    panel.catchesPointer = false;
    MakeColumn(panel, {Theme::kPadding, 16, Theme::kPadding, 18}, 4);
    AddImage(panel, "Accent", Spot::At(Anchor::Bottom, {}, {96, 4}).Floating(), Theme::accent, Image::kRound);

    SoundSource& chime = panel.Object().Add<SoundSource>();
    chime.clip = Resources::Load<SoundClip>("Sounds/Toast");
    chime.volume = 0.4f;
    chime.playOnEnable = chime.ignorePause = true;

    auto& toast = holder.Object().Add<Ostrel_UI_Informer>();
    toast.content = &panel.Object();
    toast.infoText = &AddLabel(panel, "Title", "", Theme::heading.Centered().Wrapped());
    toast.infoDescriptionText =
        &AddLabel(panel, "Description", "", Theme::body.Sized(18).In(Theme::muted).Centered().Wrapped());
    toast.animator = &Animate(panel, Entrance::Pop);
}

}  // namespace

void AddNotices() {
    AddBox(AddCanvas("Tutorials", kTutorialOrder), "Popups").Object().Add<Ostrel_TutorialPopupParent>();
    AddToast(AddCanvas("Notices", kToastOrder));
}

void BuildTutorialPopup(SceneObject& root) {
    root.Add<Widget>().SetSpot(Spot::Fill());
    auto& popup = root.Add<Ostrel_TutorialPopup>();

    // The game goes on meanwhile, so only the buttons catch a finger.
    Image& card =
        AddPanel(root, "Card", Spot::At(Anchor::TopLeft, {Theme::kMargin, kTutorialFromTop}, {kTutorialWidth, 0}));
    card.catchesPointer = false;
    MakeColumn(card, {20, 18}, 10);
    Animate(card, Entrance::Rise);

    Layout& header = AddRow(card, "Header", {}, 10);
    AddIcon(header, Icons::school, 26, Theme::accent);
    popup.titleText = &AddLabel(header, "Title", "", Theme::heading.Sized(22), Spot::Grow());
    popup.tutorialImage = &AddImage(card, "Picture", Spot::Sized(0, 120), Colors::white, Theme::kControlRadius);
    popup.descriptionText = &AddLabel(card, "Description", "", Theme::body.Sized(17).Wrapped());

    constexpr Spot kButton{.size = {0, 48}, .grow = 1};
    Layout& buttons = AddRow(card, "Buttons");
    popup.skipAllButton = &AddButton(buttons, "Skip all", {.look = Look::Plain, .spot = kButton});
    popup.skipAllButton->Object().GetInChildren<Label>()->color = Theme::muted;
    popup.skipMessageButton = &AddButton(buttons, "Got it", {.spot = kButton});
}
