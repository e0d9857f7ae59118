#include "content/GameLayers.h"

#include "engine/scene/Layers.h"

namespace {

constexpr const char* kNames[] = {"Motra_Vehicle", "Motra_WheelCollider", "Motra_DetachablePart", "Motra_Prop",
                                  "Motra_Obstacle"};

/// A wheel finds the ground with a ray, and would leap onto anything loose that the ray met. A panel starts out inside
/// its own vehicle's hull, and on its one-way joint it would shove another with any force.
constexpr std::pair<const char*, const char*> kApart[] = {
    {"Motra_WheelCollider", "Motra_Vehicle"},        {"Motra_WheelCollider", "Flox_TrafficVehicle"},
    {"Motra_WheelCollider", "Motra_DetachablePart"}, {"Motra_WheelCollider", "Motra_Prop"},
    {"Motra_DetachablePart", "Motra_Vehicle"},       {"Motra_DetachablePart", "Motra_DetachablePart"},
    {"Motra_DetachablePart", "Flox_TrafficVehicle"}, {"Motra_WheelCollider", "Ostrel_TrailblazerObstacle"},
};

}  // namespace

void DefineLayers() {
    for (const char* name : kNames) Layers::Define(name);
    for (const auto& [a, b] : kApart) Layers::SetCollide(Layers::Define(a), Layers::Define(b), false);
}
