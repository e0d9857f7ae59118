/*
 * Fills a popup with one tutorial and closes it by button or by timer. Both ways end in
 * ClosePopup, which tells the manager before the object is destroyed, so that the next tutorial
 * can follow. Labels, image and buttons are each tested for null, so a popup may lack some of
 * them.
 */
#include "game/Scripts/Tutorial/Ostrel_TutorialPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Scripts/Ostrel.h"
#include "game/Scripts/Tutorial/Ostrel_TutorialManager.h"

namespace {

constexpr float kShortestDelay = 3;  ///< s

}  // namespace

void Ostrel_TutorialPopup::OnCreate() {
    if (skipAllButton) skipAllButton->onClick.Subscribe(this, &Self::OnSkipAllButtonClicked);
    if (skipMessageButton) skipMessageButton->onClick.Subscribe(this, &Self::OnSkipMessageButtonClicked);
    if (!Object().GetInParents<Canvas>())
        Ostrel::DebugLogError("Ostrel Tutorial Popup: Popup is not under a Canvas! It will not display correctly.");
}

void Ostrel_TutorialPopup::SetupTutorial(const Ostrel_TutorialData& tutorialData) {
    if (titleText) titleText->SetText(tutorialData.tutorialTitle);
    if (descriptionText) descriptionText->SetText(tutorialData.Description());
    if (tutorialImage) {
        tutorialImage->sprite = tutorialData.tutorialImage;
        // Without a picture the image object is hidden, instead of showing an empty frame.
        tutorialImage->Object().SetActive(tutorialData.tutorialImage != nullptr);
    }
    if (skipAllButton) skipAllButton->Object().SetActive(tutorialData.canSkip);
    if (skipMessageButton) skipMessageButton->Object().SetActive(true);

    // On a second setup the earlier countdown would otherwise close the new tutorial too soon.
    autoDismiss_.Stop();
    autoDismiss_ = Start(AutoDismissRoutine(tutorialData.autoDismissDelay));
    Ostrel::DebugLog("Ostrel Tutorial Popup: Tutorial setup complete - {}", tutorialData.tutorialTitle);
}

Routine Ostrel_TutorialPopup::AutoDismissRoutine(float delay) {
    // A delay of 0 or less is raised to 3 as well, so it does not keep the popup open for good.
    const float actual = std::max(delay, kShortestDelay);
    if (actual != delay)
        Ostrel::DebugLogWarning(
            "Ostrel Tutorial Popup: Auto-dismiss delay was too short ({}s). Using minimum of {}s instead.", delay,
            actual);
    // Real time, so the countdown goes on while game time stands still.
    co_await RealSeconds(actual);
    Ostrel::DebugLog("Ostrel Tutorial Popup: Auto-dismissing after {} seconds.", actual);
    ClosePopup();
}

void Ostrel_TutorialPopup::ClosePopup() {
    autoDismiss_.Stop();
    if (Ostrel_TutorialManager* manager = Ostrel_TutorialManager::Instance()) manager->OnPopupDismissed(*this);
    Destroy(&Object());
}

void Ostrel_TutorialPopup::OnSkipMessageButtonClicked() {
    Ostrel::DebugLog("Ostrel Tutorial Popup: Skip message button clicked.");
    ClosePopup();
}

void Ostrel_TutorialPopup::OnSkipAllButtonClicked() {
    Ostrel::DebugLog("Ostrel Tutorial Popup: Skip all button clicked.");
    if (Ostrel_TutorialManager* manager = Ostrel_TutorialManager::Instance()) manager->SkipAllTutorials();
    // The manager has dropped this popup by now, but without a manager this call is what removes
    // it.
    ClosePopup();
}
