#pragma once

/// Each stage hands on in its own step what it was given, so in this order torque reaches the road within one step.
namespace Motra_StepOrder {

enum : int { kRoot = -10, kEngine, kClutch, kGearbox, kDifferential, kAxle, kDrivingAids, kWheel };

}  // namespace Motra_StepOrder
