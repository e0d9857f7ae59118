/*
 * Stores the overrides of the input actions as one string under one preference key and applies
 * them again on load.
 */
#include "vehicle/Scripts/Inputs/Motra_RebindSaveLoad.h"

#include "engine/core/Log.h"
#include "engine/storage/Preferences.h"
#include "vehicle/Data/Motra_InputActions.h"

namespace {

constexpr const char* kKey = "rebinds";

}  // namespace

void Motra_RebindSaveLoad::Save() {
    if (const auto asset = Motra_InputActions::Instance())
        Preferences::SetString(kKey, asset->inputActions.SaveOverrides());
}

void Motra_RebindSaveLoad::Load() {
    const auto asset = Motra_InputActions::Instance();
    const std::string stored = Preferences::GetString(kKey);
    if (!asset || stored.empty()) return;
    // An unreadable string is only logged. It stays in the store until the next Save replaces it.
    if (const Status loaded = asset->inputActions.LoadOverrides(stored); !loaded)
        Log::Warning("The stored controls could not be read: {}", loaded.Error());
}
