#pragma once

struct Motra_ChangableWheels;
struct Motra_GroundMaterials;
struct Motra_Settings;

/// Copies of the package's assets, made on first use, which the game may change while it runs. They outlast scene
/// loads. A missing asset is logged, and its copy holds the defaults.
namespace Motra_RuntimeSettings {

Motra_Settings& MotraSettingsInstance();
Motra_GroundMaterials& MotraGroundMaterialsInstance();
Motra_ChangableWheels& MotraChangableWheelsInstance();
/// The next read copies again.
void Clear();

}  // namespace Motra_RuntimeSettings
