/*
 * Makes the closed line that a computer driver follows, and a flat road along it that serves as
 * the navigation mesh and is not drawn here.
 */
#include "content/kit/MeshBuilder.h"
#include "content/proving/ProvingGround.h"
#include "content/vehicles/ComputerDriver.h"
#include "engine/navigation/NavGround.h"
#include "engine/scene/Template.h"

namespace {

/// Two straights and two half circles on the skid pad, driven clockwise.
Polyline Loop() {
    constexpr float kRadius = 30, kHalfStraight = 42;
    Polyline loop;
    // Only the half circles are listed; the straights are the gaps between them. The first arc
    // ends at (30, 42) from the centre and the second starts at (30, -42).
    for (float end : {0, 180})
        for (float turned = 0; turned <= 180; turned += 10)
            loop.push_back(ProvingGround::kSkidPadCenter +
                           Yaw(end) * (kForward * kHalfStraight + Yaw(turned) * (kRight * -kRadius)));
    loop.push_back(loop.front());
    return loop;
}

Mesh RoadAlong(const Polyline& loop) {
    // With 8 m to each side the road reaches 80 m from the centre, inside the pad's 85.
    const Polyline left = Polylines::Offset(loop, -8), right = Polylines::Offset(loop, 8);
    MeshBuilder road;
    for (size_t i = 0; i + 1 < loop.size(); ++i) road.Quad(left[i], left[i + 1], right[i + 1], right[i]);
    return *road.Build();
}

}  // namespace

void ProvingGround::RegisterRival() {
    Template::Register("ProvingGround/Rival", [](SceneObject& root) {
        AddComputerDriver(BuildVehicle(root, "Coupe", VehicleRole::Rival), "Racer");
    });
}

Pose ProvingGround::BuildLoop() {
    const Polyline loop = Loop();
    SceneObject& object = SceneObject::Create("Loop");
    AddRoute(object, loop);
    object.Add<NavGround>().mesh = std::make_shared<NavMesh>(RoadAlong(loop));
    return Polylines::At(loop, 0);
}
