/*
 * Lays out a showroom of every car model, the trailer, tuned cars and a rack of wheels, under a
 * fixed sun and camera. The stage comes first, and then each model takes the next free bay of a
 * grid. The tuned cars carry spoilers, sirens and marks on their decal places, so that a badly
 * placed part is seen at once.
 */
#include "content/cars/CarGallery.h"

#include "content/cars/CarModel.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Once.h"
#include "content/kit/Palette.h"
#include "content/kit/TexturePainter.h"
#include "engine/render/Camera.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/PostVolume.h"

namespace {

constexpr int kPerRow = 5;
// The step from one bay to the next: 4.5 m along a row, and 9 m back for each new row.
constexpr Vec3 kBay{4.5f, 0, -9};

void AddStage() {
    MeshBuilder ground;
    ground.Floor(MeshBuilder::Rectangle({400, 400}), 0);
    MeshRenderer::AddTo(SceneObject::Create("Ground"), ground.Build(), Material::Make(Palette::rock)).castShadows =
        false;

    SceneObject& sun = SceneObject::Create("Sun");
    sun.SetEuler({48, -125, 0});
    sun.Add<Light>().kind = Light::Kind::Sun;

    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({22, 6, 14});
    eye.LookAt({9.5f, 0, -3});
    Camera& camera = eye.Add<Camera>();
    camera.fieldOfView = 35;
    camera.nearClip = 0.1f;
    camera.antialiasing = Antialiasing::Fine;
    eye.Add<PostVolume>();
}

SceneObject& Stand(const std::string& name, int bay) {
    SceneObject& object = SceneObject::Create(name);
    // Bay 7 is the third of the second row: 7 % 5 = 2 and 7 / 5 = 1 give (9, 0, -9).
    object.SetPosition(kBay * Vec3(bay % kPerRow, 0, bay / kPerRow));
    return object;
}

/// The arrow points to the top right of the decal's picture.
void MarkDecalPlace(SceneObject& car, const CarModel::DecalPlace& place) {
    Decal& decal = car.AddChild("Decal", place.pose.position, place.pose.rotation).Add<Decal>();
    decal.size = place.size;
    // All the marks share this one material, painted when the first is placed.
    decal.material = Once([] {
        TexturePainter painter(64, 64, Palette::white.WithAlpha(0.2f));
        painter.Polygon({{0.1f, 0.6f}, {0.9f, 0.9f}, {0.6f, 0.1f}, {0.55f, 0.55f}}, Palette::amber);
        auto material = std::make_shared<Material>();
        material->texture = painter.Build(Texture::Edge::Clamp);
        material->blend = Material::Blend::Transparent;
        return material;
    });
}

// Takes one bay for each spoiler style, from `bay` on, so nothing else may stand beyond it in the
// grid.
void AddShopParts(int bay) {
    const std::vector<std::string> driven = CarModelsWhere(false);
    for (int style = 0; style < kSpoilerStyles; ++style) {
        // Starts over with the first model if there are more styles than models. The siren styles
        // below repeat in the same way.
        const std::string& name = driven[style % driven.size()];
        SceneObject& car = Stand("Tuned" + name, bay + style);
        const CarModel model = BuildCarModel(car, name);
        BuildSpoiler(*model.body, name, style);
        BuildSiren(model.body->AddChild("Siren", model.siren), style % kSirenStyles);
        // Sits 5 mm outside the wheel's face, so that the two surfaces do not flicker through each
        // other.
        AddWheelBlurModel(model.wheels[1].object->AddChild("Blur", kRight * (model.wheels[1].width / 2 + 0.005f),
                                                           FromEuler(0, 180, 90)));
        for (const CarModel::DecalPlace& place :
             {model.frontDecal, model.backDecal, model.leftDecal, model.rightDecal, model.neon})
            MarkDecalPlace(car, place);
    }
    SceneObject& rack = SceneObject::Create("Wheels");
    // Counts up to and including `Plain`, which must stay the last rim style for the rack to be
    // complete.
    for (int style = 0; style <= static_cast<int>(RimStyle::Plain); ++style)
        AddWheelModel(rack.AddChild("Wheel", {6 + style * 0.8f, kModelWheelRadius, 5}, FromEuler(0, -90, 0)),
                      static_cast<RimStyle>(style));
}

}  // namespace

void BuildCarGallery() {
    AddStage();
    // Counts on through cars, trailer and tuned cars, so that no two share a bay.
    int bay = 0;
    for (const char* name : kCarModelNames) BuildCarModel(Stand(name, bay++), name);
    BuildTrailerModel(Stand("Trailer", bay++));
    AddShopParts(bay);
}
