#pragma once

#include "engine/audio/SoundClip.h"
#include "game/Scripts/Base/AOstrel_Component.h"

class Button;

/// Lets keys press the button on its object, and gives that button a sound.
class Ostrel_UI_KeyInvoker : public AOstrel_Component {
    COMPONENT(Ostrel_UI_KeyInvoker, AOstrel_Component)
public:
    Shared<SoundClip> buttonSFX;
    float buttonSFXVolume = 0.35f;
    std::string invokerKey, invokerKeyAlternative;  ///< by name; empty is none

    Button* UIButton() const;
    void OnClicked();

    FIELDS(buttonSFX, buttonSFXVolume, invokerKey, invokerKeyAlternative)

private:
    void OnCreate() override;
    void OnFrame() override;

    mutable Ref<Button> uibutton_;
};
