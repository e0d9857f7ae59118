/*
 * Adds the parts that any vehicle model needs, whatever its shape: wheels, lamps and the soft
 * shadow beneath it. Each function hangs new objects under the given parent and returns what its
 * caller needs to move, light or hide them later.
 */
#include "content/cars/CarAssembly.h"

#include "content/cars/CarMaterials.h"
#include "content/cars/ContactShadow.h"
#include "content/kit/Once.h"
#include "content/kit/StockMaterials.h"

namespace CarAssembly {

// The hub's height doubles as the wheel's radius, so the tyre touches the ground at y = 0. Wheels
// on the left are turned half round to show their outer face.
CarModel::Wheel AddWheel(SceneObject& parent, const std::string& name, Vec3 hub, float width, RimStyle style) {
    SceneObject& wheel = parent.AddChild(name, hub);
    SceneObject& model = wheel.AddChild("Model", {}, FromEuler(0, hub.x < 0 ? 180 : 0, 0));
    model.SetLocalScale({width / kModelWheelWidth, Vec2(hub.y / kModelWheelRadius)});
    AddWheelModel(model, style);
    return {.object = &wheel, .position = hub, .radius = hub.y, .width = width};
}

CarModel::Lamp AddLamp(SceneObject& parent, const std::string& name, Vec3 position, Shared<Mesh> mesh, Vec3 outwards) {
    // Half the lens's depth along `outwards` and 2 cm more, so the light's position lies in front
    // of the lens and not inside it.
    const float reach = Dot(mesh->LocalBounds().HalfSize(), glm::abs(outwards)) + 0.02f;
    MeshRenderer& renderer = MeshRenderer::AddTo(parent.AddChild(name, position), mesh, CarMaterials::Lens());
    renderer.castShadows = false;
    return {&renderer, position + outwards * reach};
}

MeshRenderer& AddContactShadow(SceneObject& parent, const Bounds& car) {
    // One unit square serves every car. The object's scale gives it its size: a car of 2 by 4.5 m
    // gets a shadow of 2.9 by 5.4 m.
    const Shared<Mesh>& square = Once([] {
        MeshBuilder builder;
        builder.Quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f}, {0, 0}, {1, 1});
        return builder.Build();
    });
    SceneObject& object = parent.AddChild("ContactShadow", {0, 0.03f, car.Center().z});
    object.SetLocalScale({car.Size().x * 1.45f, 1, car.Size().z * 1.2f});
    MeshRenderer& renderer = MeshRenderer::AddTo(object, square, StockMaterials::ContactShadow());
    renderer.castShadows = false;
    renderer.drawDistance = 90;
    object.Add<ContactShadow>();
    return renderer;
}

}  // namespace CarAssembly
