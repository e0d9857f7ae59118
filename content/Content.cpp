#include "content/Content.h"

#include "content/cars/CarGallery.h"
#include "content/cars/CarModel.h"
#include "content/city/City.h"
#include "content/sound/Sounds.h"
#include "content/ui/WidgetGallery.h"
#include "engine/scene/Scenes.h"

namespace {

/// The order gives each scene its index.
void RegisterScenes() {
    Scenes::Add("Empty", [] {});
    Scenes::Add("CarGallery", BuildCarGallery);
    Scenes::Add("WidgetGallery", BuildWidgetGallery);
}

}  // namespace

void RegisterContent(const LaunchOptions&) {
    RegisterSounds();
    AddCarShapes();
    RegisterCity();
    RegisterScenes();
}

SceneObject* FindPlayer() { return nullptr; }
