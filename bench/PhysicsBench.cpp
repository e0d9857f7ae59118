#include "bench/Bench.h"
#include "engine/physics/Physics.h"
#include "tests/kit/PlainCar.h"
#include "tests/kit/TestWorld.h"

namespace {

/// Drives in a circle at town speed and looks ahead with a fan of rays, as a traffic car does.
class Circler : public Component {
    COMPONENT(Circler, Component)
public:
    std::optional<PlainCar> car;
    int hits = 0;

private:
    void OnPhysicsStep() override { car->SetMotors(Clamp(100 * (12 - car->Speed()), 0, 400)); }
    void OnFrame() override {
        const SceneObject& self = car->object;
        for (float side : {-0.6f, -0.3f, 0.f, 0.3f, 0.6f})
            hits +=
                Physics::CastRay(self.ToWorld({side, 0.6f, 2.2f}), self.DirectionToWorld({side, 0, 1}), 30).has_value();
    }
};

void AddTiledGround(int tiles, float tileSize) {
    auto mesh = std::make_shared<Mesh>();
    const uint32_t side = tiles + 1;
    for (uint32_t i = 0; i < side * side; ++i) {
        mesh->positions.push_back(Vec3(i % side, 0, i / side) * tileSize);
        if (i % side + 1 < side && i / side + 1 < side)
            mesh->indices.insert(mesh->indices.end(), {i, i + side, i + side + 1, i, i + side + 1, i + 1});
    }
    SceneObject::Create("Ground").Add<MeshCollider>().SetMesh(mesh);
}

}  // namespace

BENCH(physics) {
    constexpr int kCars = 60;
    constexpr double kSeconds = 60;
    TestWorld test;
    AddTiledGround(50, 20);
    std::vector<Circler*> circlers;
    for (int i = 0; i < kCars; ++i) {
        const Vec3 center = Vec3(i % 8 + 1, 0, i / 8 + 1) * 100.f;
        for (int j = 0; j < 12; ++j) AddBlock({center + FromEuler(0, 30.f * j, 0) * Vec3(0, 5, 45), {}}, {10, 10, 10});
        circlers.push_back(&SceneObject::Create("Driver").Add<Circler>());
        circlers.back()->car.emplace(Pose{center - kRight * 28.f, {}}).Steer(5.5f);
    }

    const double start = Bench::ThreadSeconds();
    test.Advance(kSeconds);
    const double used = Bench::ThreadSeconds() - start;

    float speed = 0, hits = 0;
    for (const Circler* circler : circlers) {
        speed += circler->car->Speed() * kKmhPerMps / kCars;
        hits += static_cast<float>(circler->hits / (kCars * 5 * 60 * kSeconds));
    }
    fmt::print(
        "{} cars at {:.0f} km/h among 720 buildings, 5 rays a frame each ({:.0f}% hit): {:.1f} times real time\n",
        kCars, speed, hits * 100, kSeconds / used);
}
