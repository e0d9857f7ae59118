/*
 * Builds the car models in a bare test world and measures the result, never looking at how a
 * builder got there. The fixture registers the car shapes before a test body runs, and both tests
 * then call BuildCarModel on fresh scene objects. One holds size, lamps, wheels and normals to
 * limits, the other checks how panels open and that meshes are shared.
 */
#include "content/cars/CarModel.h"

#include <gmock/gmock.h>

#include "tests/kit/TestWorld.h"

namespace {

size_t TrianglesUnder(const SceneObject& root) {
    size_t count = 0;
    for (MeshRenderer* renderer : root.GetAllInChildren<MeshRenderer>()) count += renderer->mesh->TriangleCount();
    return count;
}

struct CarModels : testing::Test, TestWorld {
    CarModels() { AddCarShapes(); }
};

TEST_F(CarModels, AreWholeAndWithinTheirBudget) {
    for (const char* name : kCarModelNames) {
        SCOPED_TRACE(name);
        SceneObject& car = SceneObject::Create(name);
        const CarModel model = BuildCarModel(car, name);
        EXPECT_LT(TrianglesUnder(car), model.interior ? 6500u : 1400u);

        // `end` is 1 for the front and -1 for the rear, so that one comparison serves both: with a
        // wheelbase of 2.6, a tail lamp at z = -1.9 gives 1.9, which is past 1.3.
        for (const auto& [lamps, end] : {std::pair(model.headLamps, 1),
                                         {model.frontIndicators, 1},
                                         {model.tailLamps, -1},
                                         {model.rearIndicators, -1}}) {
            ASSERT_TRUE(lamps.left.renderer && lamps.right.renderer);
            EXPECT_LT(lamps.left.renderer->WorldBounds().Center().x, 0);
            EXPECT_GT(lamps.right.position.z * end, model.wheelbase / 2);
        }
        for (const CarModel::Wheel& wheel : model.wheels) {
            const Bounds bounds = wheel.object->GetInChildren<MeshRenderer>()->WorldBounds();
            EXPECT_NEAR(bounds.min.y, 0, 0.005f);
            // The tyre's outer face must be flush with the body's side to 5 cm: a wheel at x =
            // -0.75 that is 0.2 wide reaches 0.85.
            EXPECT_NEAR(std::abs(wheel.position.x) + wheel.width / 2, model.bounds.max.x, 0.05f);
        }
        for (MeshRenderer* renderer : car.GetAllInChildren<MeshRenderer>())
            EXPECT_TRUE(std::ranges::all_of(renderer->mesh->normals, [](Vec3 n) { return Length(n) > 0.99f; }))
                << renderer->Path();
    }
}

TEST_F(CarModels, PanelsOpenOutwardsAndSecondCarsShareTheMeshes) {
    const std::vector<std::string> driven = CarModelsWhere(false);
    // Without this, an empty list would let the loop below pass with nothing built.
    ASSERT_THAT(driven, testing::IsSupersetOf({"Hatchback", "Coupe", "SUV", "Supercar", "Police"}));
    for (const std::string& name : driven) {
        SCOPED_TRACE(name);
        const CarModel model = BuildCarModel(SceneObject::Create(name), name);
        for (const auto& [panel, outwards] : {std::pair(model.bonnet, kUp),
                                              {model.boot, CarModel::kBootOpensTowards},
                                              {model.doors.left, -kRight},
                                              {model.doors.right, kRight}})
            EXPECT_TRUE(panel.OpensTowards(outwards)) << panel.object->name;
        EXPECT_TRUE(model.bounds.Contains(model.driverCamera));
        EXPECT_EQ(BuildCarModel(SceneObject::Create(name), name).shell->mesh, model.shell->mesh);
    }
}

}  // namespace
