/*
 * Turns a press of either configured key into the button's own click event, so keys and pointer
 * reach the same listeners, including the handler that plays the sound.
 */
#include "game/Scripts/UI/Ostrel_UI_KeyInvoker.h"

#include "engine/ui/Button.h"
#include "vehicle/Scripts/Audio/Motra_AudioSource.h"

Button* Ostrel_UI_KeyInvoker::UIButton() const {
    return Cached(uibutton_, [this] { return Object().Get<Button>(); });
}

void Ostrel_UI_KeyInvoker::OnCreate() {
    if (UIButton()) UIButton()->onClick.Subscribe(this, &Self::OnClicked);
}

void Ostrel_UI_KeyInvoker::OnFrame() {
    for (const std::string* key : {&invokerKey, &invokerKeyAlternative})
        if (!key->empty() && Input::KeyPressed(*key) && UIButton() && UIButton()->IsInteractable())
            UIButton()->onClick();
}

void Ostrel_UI_KeyInvoker::OnClicked() {
    if (!buttonSFX) return;
    const Motra_AudioSource::Options once{
        .volume = buttonSFXVolume, .audioClip = buttonSFX, .playNow = true, .destroyAfterFinished = true};
    // Played from the root object, not the button's, so hiding the button's panel need not silence
    // it.
    Motra_AudioSource::NewAudioSource(Object().Root(), buttonSFX->Name(), once).ignorePause = true;
}
