#pragma once

#include <string>

/// A small key-value store in the data folder. A key holds one text or int; read as the other type it gives the
/// fallback. Changes reach the disk by themselves, in the background, at the end of the frame.
namespace Preferences {

bool Has(const std::string& key);
std::string GetString(const std::string& key, const std::string& fallback = "");
int GetInt(const std::string& key, int fallback = 0);

void SetString(const std::string& key, std::string value);
void SetInt(const std::string& key, int value);
void Remove(const std::string& key);

/// For a reader that could not take in full what it read from the store: the store as it is now is kept as
/// "preferences.json.damaged" (or ".damaged.2", and so on) before the next write replaces it.
void KeepAsDamaged();

/// Starts writing the store if it has changed. The world calls this every frame.
void Save();
/// Writes the store if it has changed, and returns once every write started before is on the disk.
void Flush();

}  // namespace Preferences
