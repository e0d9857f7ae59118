#pragma once

/// Keeps the player's changes to the controls in the preference store.
namespace Motra_RebindSaveLoad {

void Save();
/// Changes nothing when nothing is stored.
void Load();

}  // namespace Motra_RebindSaveLoad
