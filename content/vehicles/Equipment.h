#pragma once

struct VehicleBuild;

/// Exhausts, particles, wheel blur and the cabin's moving parts.
void AddEffects(const VehicleBuild& build);
/// Nitrous and a tank; for the player, a recorder too.
void AddEquipment(const VehicleBuild& build);
