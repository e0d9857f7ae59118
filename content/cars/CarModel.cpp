/*
 * Turns the shared meshes of a named model into the objects of one car. `BuildCarModel` looks up
 * the shape and its `CarMeshes`, and an `Assembler` starts from a copy of their measurements and
 * fills in what it adds under `parent`. The body comes first, since glass, panels, lamps, interior
 * and light bar hang from it; wheels, calipers and contact shadow hang from the parent. Meshes and
 * paint are made once per name and shared.
 */
#include "content/cars/CarModel.h"

#include "content/cars/CarAssembly.h"
#include "content/cars/CarMaterials.h"
#include "content/cars/CarSculptor.h"
#include "content/kit/Once.h"
#include "content/kit/Palette.h"
#include "content/kit/StockMaterials.h"
#include "engine/storage/Resources.h"

namespace {

constexpr Vec3 kMirror{-1, 1, 1};
constexpr float kCabinDetailDistance = 25;  // m

Shared<Mesh> SteeringWheelMesh() {
    MeshBuilder builder;
    builder.color = Palette::rubber;
    // The rim's profile is a diamond whose sides meet at 90 degrees; a limit just above that
    // shades it as a round tube.
    builder.smoothAngle = 95;
    {
        const auto scope = builder.At({}, FromEuler(90, 0, 0));
        builder.Lathe({{0.145f, 0}, {0.162f, -0.017f}, {0.179f, 0}, {0.162f, 0.017f}, {0.145f, 0}}, 16);
    }
    builder.smoothAngle = 0;
    builder.Cylinder({0, 0, -0.02f}, {0, 0, 0.03f}, 0.052f, 8);
    builder.color = Palette::steel;
    builder.Box({0, 0, 0.005f}, {0.3f, 0.035f, 0.012f});
    builder.Box({0, -0.08f, 0.005f}, {0.04f, 0.14f, 0.012f});
    return builder.Build();
}

Shared<Mesh> NeedleMesh() {
    MeshBuilder builder;
    builder.color = Palette::orange;
    builder.Triangle({-0.004f, -0.01f, 0}, {0, 0.054f, 0}, {0.004f, -0.01f, 0});
    return builder.Build();
}

/// Makes the objects of one car.
class Assembler {
public:
    Assembler(SceneObject& parent, const CarShape& shape, const CarMeshes& meshes)
        : parent_(parent), shape_(shape), meshes_(meshes), model_(meshes.measurements) {}

    CarModel Assemble() {
        AddBody();
        AddLamps();
        AddWheels();
        if (!shape_.traffic) {
            AddPanels();
            AddInterior();
        }
        if (shape_.lightBar) AddLightBar();
        model_.contactShadow = &CarAssembly::AddContactShadow(parent_, model_.bounds);
        return model_;
    }

private:
    void AddBody() {
        model_.body = &parent_.AddChild("Body");
        model_.shell = &MeshRenderer::AddTo(model_.body->AddChild("Shell"), meshes_[CarPart::Shell].meshes.right,
                                            CarMaterials::WithPaint(model_.paint));
        model_.glass = &MeshRenderer::AddTo(model_.body->AddChild("Glass"), meshes_[CarPart::Glass].meshes.right,
                                            shape_.traffic ? CarMaterials::DarkGlass() : StockMaterials::Glass());
    }

    void AddPanels() {
        // The signs make a positive turn open the panel. The bonnet's middle lies ahead of its
        // hinge and the boot's behind, hence their opposite axes; the doors mirror each other.
        model_.bonnet = AddPanel("Bonnet", CarPart::Bonnet, -kRight);
        model_.boot = AddPanel("Boot", CarPart::Boot, CarModel::kBootHingeAxis);
        model_.frontBumper = AddPanel("FrontBumper", CarPart::FrontBumper, kForward);
        model_.rearBumper = AddPanel("RearBumper", CarPart::RearBumper, kForward);
        model_.doors = {AddPanel("DoorLeft", CarPart::Door, kUp, true), AddPanel("DoorRight", CarPart::Door, -kUp)};
    }

    CarModel::Panel AddPanel(const std::string& name, CarPart kind, Vec3 hingeAxis, bool left = false) {
        const CarMeshes::Part& part = meshes_[kind];
        const Shared<Mesh>& mesh = left ? part.meshes.left : part.meshes.right;
        SceneObject& object = model_.body->AddChild(name, left ? part.origin * kMirror : part.origin);
        MeshRenderer::AddTo(object, mesh, CarMaterials::WithPaint(model_.paint));
        // The mesh is already relative to the hinge, so its bounds are in the panel's frame. The
        // part must have a mesh.
        return {&object, hingeAxis, mesh->LocalBounds()};
    }

    void AddLamps() {
        model_.headLamps = AddLampPair("HeadLamp", CarPart::HeadLamp, kForward);
        model_.tailLamps = AddLampPair("TailLamp", CarPart::TailLamp, -kForward);
        model_.reverseLamps = AddLampPair("ReverseLamp", CarPart::ReverseLamp, -kForward);
        model_.frontIndicators = AddLampPair("FrontIndicator", CarPart::FrontIndicator, kForward);
        model_.rearIndicators = AddLampPair("RearIndicator", CarPart::RearIndicator, -kForward);
    }

    CarModel::Pair<CarModel::Lamp> AddLampPair(const std::string& name, CarPart kind, Vec3 outwards) {
        const CarMeshes::Part& part = meshes_[kind];
        // A kind without a mesh gives two lamps with null renderers. Checking the right one is
        // enough, as `BuildParts` makes both or neither.
        if (!part.meshes.right) return {};
        return {CarAssembly::AddLamp(*model_.body, name + "Left", part.origin * kMirror, part.meshes.left, outwards),
                CarAssembly::AddLamp(*model_.body, name + "Right", part.origin, part.meshes.right, outwards)};
    }

    void AddWheels() {
        for (const std::string place : {"FL", "FR", "RL", "RR"}) {
            // Signs for x and z by the letters: "RL" gives (-1, 1, -1), so a track of 1.6, a
            // radius of 0.3 and a wheelbase of 2.6 put that hub at (-0.8, 0.3, -1.3).
            const Vec3 side(place[1] == 'L' ? -1 : 1, 1, place[0] == 'F' ? 1 : -1);
            const Vec3 hub = Vec3(shape_.track / 2, shape_.wheelRadius, shape_.wheelbase / 2) * side;
            CarModel::Wheel& wheel = model_.wheels.emplace_back(
                CarAssembly::AddWheel(parent_, "Wheel" + place, hub, shape_.wheelWidth, shape_.rims));
            if (shape_.traffic) continue;
            wheel.caliper = &parent_.AddChild("Caliper" + place, hub);
            SceneObject& model = wheel.caliper->AddChild("Model");
            // The scale of the wheel's model fits the caliper to it, and the signs mirror it, so
            // one caliper model serves all four corners.
            model.SetLocalScale(wheel.object->Children()[0]->LocalScale() * side);
            AddCaliperModel(model, shape_.calipers);
        }
    }

    void AddInterior() {
        SceneObject& interior = model_.body->AddChild("Interior");
        model_.interior =
            &MeshRenderer::AddTo(interior, meshes_.interior, {StockMaterials::Matt(), StockMaterials::Glow()});
        const auto addControl = [&](const std::string& name, Pose pose, Shared<Mesh> mesh, Shared<Material> material) {
            SceneObject& object = interior.AddChild(name, pose.position, pose.rotation);
            MeshRenderer& renderer = MeshRenderer::AddTo(object, mesh, material);
            renderer.castShadows = false;
            renderer.drawDistance = kCabinDetailDistance;
            return &object;
        };
        const auto addNeedle = [&](const std::string& name, float x) {
            // The needle is 3 mm off the dial's face, so the two do not share a plane, and its
            // rest angle is applied in the dials' own tilted frame. A full sweep ends at 135 - 270
            // = -135 degrees.
            const Pose pose{meshes_.dials.ToWorld({x, 0, -0.003f}),
                            meshes_.dials.rotation * FromEuler(0, 0, CarMeshes::kNeedleRest)};
            return addControl(name, pose, Once([] { return NeedleMesh(); }), StockMaterials::Glow());
        };
        model_.steeringWheel = addControl("SteeringWheel", meshes_.steeringWheel,
                                          Once([] { return SteeringWheelMesh(); }), StockMaterials::Matt());
        model_.revNeedle = addNeedle("RevNeedle", -CarMeshes::kDialOffset);
        model_.speedNeedle = addNeedle("SpeedNeedle", CarMeshes::kDialOffset);
    }

    void AddLightBar() {
        model_.beacons = BuildSiren(model_.body->AddChild("LightBar", model_.siren), 0);
        // `BuildSiren` gives places relative to the light bar; this brings them into the car's
        // frame.
        model_.beacons.left.position += model_.siren;
        model_.beacons.right.position += model_.siren;
    }

    SceneObject& parent_;
    const CarShape& shape_;
    const CarMeshes& meshes_;
    CarModel model_;
};

// Never returns null: an unknown name throws, so callers dereference the result at once.
Shared<CarShape> ShapeOf(const std::string& name) {
    Shared<CarShape> shape = Resources::Load<CarShape>("CarShapes/" + name);
    if (!shape) throw std::invalid_argument("No car shape is named " + name);
    return shape;
}

}  // namespace

// `outwards` is not normalised, so its length sets the tolerance: about 45 degrees for a unit
// vector, about 60 for `kBootOpensTowards`, whose length is 1.41. A boot lid with its middle at
// (0, 0, -1) moves along (0, 0.97, 0.26), which gives 0.71 and just passes.
bool CarModel::Panel::OpensTowards(Vec3 middle, Vec3 hingeAxis, Vec3 outwards) {
    return Dot(Normalized(AroundAxis(hingeAxis, 30) * middle - middle), outwards) > 0.7f;
}

void AddCarShapes() {
    for (const char* name : kCarModelNames) Resources::AddData<CarShape>(std::string("CarShapes/") + name);
}

std::vector<std::string> CarModelsWhere(bool traffic) {
    std::vector<std::string> names;
    for (const char* name : kCarModelNames)
        if (ShapeOf(name)->traffic == traffic) names.emplace_back(name);
    return names;
}

const CarMeshes& CarMeshes::Of(const std::string& model) {
    return Once(model, [&] {
        const Shared<CarShape> shape = ShapeOf(model);
        CarMeshes meshes = CarSculptor::Sculpt(*shape);
        // Made along with the meshes, so every car copied from these measurements holds the same
        // paint, and a change to it shows on all of them.
        meshes.measurements.paint = CarMaterials::NewPaint(shape->paint);
        return meshes;
    });
}

CarModel BuildCarModel(SceneObject& parent, const std::string& name) {
    // The pointer from `ShapeOf` lives to the end of this statement, long enough for the
    // `Assembler`, which keeps only a reference to the shape.
    return Assembler(parent, *ShapeOf(name), CarMeshes::Of(name)).Assemble();
}
