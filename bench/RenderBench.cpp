#include <chrono>

#include "bench/Bench.h"
#include "content/Content.h"
#include "content/cars/CarModel.h"
#include "content/city/City.h"
#include "content/city/RoadGraph.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PostVolume.h"
#include "engine/render/Window.h"
#include "tests/kit/TestWorld.h"

namespace {

constexpr int kViews = 40, kDrivenCars = 3, kTrafficCars = 50;
constexpr float kTrafficReach = 200;  ///< m from the camera

Pose RandomLanePose(RandomSource& random) {
    const auto& lanes = RoadGraph::OfCity().lanes;
    const Polyline& lane = lanes[random.Int(0, lanes.size())].points;
    return Polylines::At(lane, random.Range(0, Polylines::LengthOf(lane)));
}

Pose TrafficPoseNear(Vec3 point, RandomSource& random) {
    for (;;)
        if (const Pose pose = RandomLanePose(random); Distance(pose.position, point) < kTrafficReach) return pose;
}

/// The driven cars come first.
std::vector<SceneObject*> BuildCars() {
    const std::vector<std::string> driven = CarModelsWhere(false), traffic = CarModelsWhere(true);
    std::vector<SceneObject*> cars;
    for (int i = 0; i < kDrivenCars + kTrafficCars; ++i) {
        cars.push_back(&SceneObject::Create("Car"));
        BuildCarModel(*cars.back(), i < kDrivenCars ? driven[i % driven.size()] : traffic[i % traffic.size()]);
    }
    return cars;
}

void ArrangeStreet(Camera& camera, const std::vector<SceneObject*>& cars, RandomSource& random) {
    const Pose player = RandomLanePose(random);
    camera.Object().SetPose({player.ToWorld({0, 2.3f, -6}), player.rotation * FromEuler(7, 0, 0)});
    for (int i = 0; i < std::ssize(cars); ++i) {
        cars[i]->SetPose(i < kDrivenCars ? Within(player, Vec3(i % 2 * -3.5f, 0, 9.f * i))
                                         : TrafficPoseNear(player.position, random));
    }
}

double MillisecondsToDraw(World& world) {
    const auto start = std::chrono::steady_clock::now();
    world.RunFrame(0, true);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Tour(std::string_view title, World& world, Camera& camera, const std::vector<SceneObject*>& cars) {
    RandomSource random(1);
    std::vector<double> times;
    std::vector<int> calls, triangles;
    for (int view = 0; view < kViews; ++view) {
        ArrangeStreet(camera, cars, random);
        // The first frame of a view loads meshes and shaders.
        times.push_back(std::min({MillisecondsToDraw(world), MillisecondsToDraw(world), MillisecondsToDraw(world)}));
        calls.push_back(Graphics::Current().lastFrame.drawCalls);
        triangles.push_back(Graphics::Current().lastFrame.triangles);
    }
    const auto spread = [](auto& values) {
        std::ranges::sort(values);
        return fmt::format("{} ({})", RoundToInt(values[kViews / 2]), RoundToInt(values.back()));
    };
    fmt::print("{}: {} ms, {} draw calls, {} triangles\n", title, spread(times), spread(calls), spread(triangles));
}

}  // namespace

/// Draws streets full of cars at 1280 by 720. Each figure is the median view's, and in brackets the worst one's.
BENCH(render) {
    for (TimeOfDay time : {TimeOfDay::Day, TimeOfDay::Night}) {
        TestWorld test;
        if (const Status opened = Window::Open(Window::Mode::Offscreen); !opened)
            return fmt::print("{}\n", opened.Error());
        RegisterContent({});
        BuildCity(time);
        const std::vector<SceneObject*> cars = BuildCars();
        Camera& camera = SceneObject::Create("Camera").Add<Camera>();

        camera.shadows = false;
        Tour(EnumName(time), test.world, camera, cars);
        camera.shadows = true;
        Tour("  with shadows", test.world, camera, cars);
        camera.antialiasing = Antialiasing::Fast;
        camera.Object().Add<PostVolume>();
        Graphics::Current().ambientOcclusion = true;
        Tour("  and effects", test.world, camera, cars);
    }
}
