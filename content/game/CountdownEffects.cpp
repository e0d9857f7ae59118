#include "content/game/CountdownEffects.h"

void CountdownEffects::OnLateFrame() {
    if (!go->IsPlaying()) go->Object().SetActive(false);
    if (number->GetText() == shown_) return;

    shown_ = number->GetText();
    const bool over = shown_.empty();
    go->Object().SetActive(over);
    if (!over) beat->Restart();
    speaker->PlayOnce(over ? goClip : tickClip, volume);
}
