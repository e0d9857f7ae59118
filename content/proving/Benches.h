#pragma once

/// The two vehicle test benches, on the proving ground. Their keys clash, so each has a scene of its own.
namespace Benches {

inline constexpr const char* kRunnerScene = "PrototypeRunner";
inline constexpr const char* kManagerScene = "VehiclePrototypes";

void AddScenes();

}  // namespace Benches
