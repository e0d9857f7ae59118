/*
 * Plays a control's clip through one shared speaker, which is made on first use, survives scene
 * loads and ignores the pause.
 */
#include "content/ui/ClickSound.h"

#include "engine/audio/SoundSource.h"
#include "engine/ui/Interactive.h"

namespace {

SoundSource& Speaker() {
    static Ref<SoundSource> speaker;
    if (!speaker) {
        SceneObject& object = SceneObject::Create("Click Sounds");
        object.KeepAcrossLoads();
        speaker = &object.Add<SoundSource>();
        speaker->ignorePause = true;
    }
    return *speaker;
}

}  // namespace

void ClickSound::OnPointerClick(const PointerEvent&) {
    // Without a clip, or on a missing or disabled control, the click stays silent.
    const Interactive* control = Object().Get<Interactive>();
    if (clip && control && control->IsInteractable()) Speaker().PlayOnce(clip, volume);
}
