#pragma once

#include "engine/scene/Template.h"

/// What the two test benches have in common.
namespace Ostrel_Bench {

using Templates = std::vector<Shared<Template>>;

inline constexpr Vec3 kDefaultSpawn{0, 1, 0};
inline constexpr Vec3 kFlipLift{0, 2, 0};

/// Null for an empty entry, and outside the list.
const Template* At(const Templates& templates, int index);
/// The next entry that is not empty, round the list in the direction of `step` (1 or -1); `index` if there is none.
int Neighbour(const Templates& templates, int index, int step);

/// Without the game's rules for a player's car: those would wreck it, and answer to the bench's keys.
SceneObject& Spawn(const Template& vehicle, const Pose& pose);
/// Takes the driving camera off a vehicle that is about to be destroyed: in some views it is the vehicle's child.
void RescueCamera(const SceneObject& vehicle);
/// Without "(Clone)".
std::string PlainName(const SceneObject& vehicle);

}  // namespace Ostrel_Bench
