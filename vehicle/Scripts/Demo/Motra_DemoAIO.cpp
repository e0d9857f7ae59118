/*
 * Keeps one menu object alive across scene loads and switches its panels to suit the scene being
 * loaded.
 */
#include "vehicle/Scripts/Demo/Motra_DemoAIO.h"

#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "vehicle/Data/Motra_DemoScenes.h"

namespace {

void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Buttons that are not offered stay visible but cannot be used, and the excuse is shown instead.
void Offer(const std::vector<Ref<Button>>& buttons, SceneObject* excuse, bool offered) {
    for (Button* button : buttons)
        if (button) button->interactable = offered;
    Show(excuse, !offered);
}

}  // namespace

void Motra_DemoAIO::OnCreate() {
    // Since the first one outlives its scene, loading that scene again brings a second, which
    // removes itself here.
    if (Instance) return Destroy(&Object());
    Instance = this;
    Object().KeepAcrossLoads();
}

void Motra_DemoAIO::OnFirstFrame() {
    Scenes::onLoaded.Subscribe(this, [this] { Show(loading, false); });
    Offer(onlineButtons, onlineInfo, false);
    Offer(sharedAssetsButtons, sharedAssetsInfo, false);
    Offer(cityTrafficButtons, cityTrafficInfo, true);
}

void Motra_DemoAIO::LoadScene(std::string_view path) {
    // A load that fails leaves the panels as they are, so the loading screen cannot get stuck.
    if (!Scenes::Load(path)) return;
    const bool toMenu = path == Motra_DemoScenes::Instance()->path_city_AIO;
    // Stays up until the onLoaded handler from OnFirstFrame hides it.
    Show(loading, true);
    Show(content, toMenu);
    Show(credits, toMenu);
    Show(back, !toMenu);
}
