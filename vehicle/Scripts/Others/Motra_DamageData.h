#pragma once

#include <string>

class Motra_CarController;

/// Keeps a vehicle's damage in the preference store, as JSON.
namespace Motra_DamageData {

inline std::string KeyOf(const std::string& saveName) { return saveName + "_DamageData"; }

void SaveDamageRaw(Motra_CarController& carController, const std::string& saveName);
void LoadDamageRaw(Motra_CarController& carController, const std::string& saveName);
/// The text is long, so these leave writing and reading it to a worker task, and finish some frames later.
void SaveDamage(Motra_CarController& carController, const std::string& saveName);
void LoadDamage(Motra_CarController& carController, const std::string& saveName);

}  // namespace Motra_DamageData
