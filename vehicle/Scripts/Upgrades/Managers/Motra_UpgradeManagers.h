#pragma once

// The customizer with all eight of its managers.
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_CustomizationManager.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_DecalManager.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_NeonManager.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_PaintManager.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_SirenManager.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_SpoilerManager.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_UpgradeManager.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_WheelManager.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"
