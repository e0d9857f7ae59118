/*
 * Shared helpers that pick a template from a list, spawn it without its player component and free
 * the camera from a vehicle.
 */
#include "game/Scripts/Testing/Ostrel_Bench.h"

#include "engine/core/Text.h"
#include "game/Scripts/Player/Ostrel_Player.h"
#include "vehicle/Scripts/Camera/Motra_Camera.h"

const Template* Ostrel_Bench::At(const Templates& templates, int index) {
    return index >= 0 && index < std::ssize(templates) ? templates[index].get() : nullptr;
}

int Ostrel_Bench::Neighbour(const Templates& templates, int index, int step) {
    const int count = static_cast<int>(templates.size());
    for (int distance = 1; distance <= count; ++distance) {
        // The second remainder brings negative results back into range: from index 0 with step -1
        // and 3 entries, -1 becomes 2. The last distance lands on `index` itself.
        const int candidate = ((index + step * distance) % count + count) % count;
        if (templates[candidate]) return candidate;
    }
    return index;
}

SceneObject& Ostrel_Bench::Spawn(const Template& vehicle, const Pose& pose) {
    SceneObject& object = vehicle.Instantiate({.pose = pose});
    // Removed at once, so the component is gone before the caller gets the object.
    DestroyNow(object.Get<Ostrel_Player>());
    return object;
}

void Ostrel_Bench::RescueCamera(const SceneObject& vehicle) {
    if (Motra_Camera* camera = vehicle.GetInChildren<Motra_Camera>()) camera->RemoveTarget();
}

std::string Ostrel_Bench::PlainName(const SceneObject& vehicle) {
    return std::string(Text::Trim(Text::Replace(vehicle.name, "(Clone)", "")));
}
