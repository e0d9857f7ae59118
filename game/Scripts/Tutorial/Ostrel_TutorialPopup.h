/*
 * Declares the popup that the manager fills through SetupTutorial and that reports back when it
 * closes.
 */
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
struct Ostrel_TutorialData;

/// Shows one tutorial, until its time is up or the player closes it.
class Ostrel_TutorialPopup : public Component {
    COMPONENT(Ostrel_TutorialPopup, Component)
public:
    // Each of these may be left unset; the code then passes over that part.
    Ref<Label> titleText, descriptionText;
    Ref<Image> tutorialImage;
    Ref<Button> skipAllButton, skipMessageButton;

    void SetupTutorial(const Ostrel_TutorialData& tutorialData);
    void ClosePopup();
    void OnSkipAllButtonClicked();
    void OnSkipMessageButtonClicked();

    FIELDS(titleText, descriptionText, tutorialImage, skipAllButton, skipMessageButton)

private:
    void OnCreate() override;
    Routine AutoDismissRoutine(float delay);

    // The running countdown, kept so that a new setup or an early close can stop it.
    RoutineHandle autoDismiss_;
};
