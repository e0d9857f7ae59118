#pragma once

#include "engine/core/Bounds.h"

class SceneObject;

/// An old airfield for trying out cars. It is level at y = 0, and the straight runs from the origin along +z.
namespace ProvingGround {

inline constexpr float kStraightLength = 3000;  ///< m, to the finish; there is room to stop beyond it
inline constexpr Vec3 kSkidPadCenter{-125, 0, -60};
inline constexpr float kSkidPadRadius = 85;  ///< m
/// Paved, to the right of the start.
inline constexpr Bounds kYard{{50, 0, -150}, {190, 0, 10}};
/// It rises along -z to a level top, and falls again beyond.
inline constexpr Vec3 kSlopeFoot{34, 0, -50};
inline constexpr float kSlopeLength = 30, kSlopeGrade = 0.2f;

/// Registers assets/ProvingGround.json, which names the player's car.
void Register();
void BuildScene();
/// Ground, scenery and sky, with their colliders.
SceneObject& BuildScenery();
/// Stations, machines, loose props and a trailer.
void BuildYard();
/// A computer-driven car for the loop: --set 'ProvingGround.rival="ProvingGround/Rival"'.
void RegisterRival();
/// The waypoint loop on the skid pad, with its navigation mesh. Gives its start.
Pose BuildLoop();

}  // namespace ProvingGround
