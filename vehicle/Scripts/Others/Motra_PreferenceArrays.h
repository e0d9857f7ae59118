#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// Keeps in the preference store what it cannot hold directly. An array is Base64 text: a byte for its type, and then
/// its items, little-endian. Stored text that does not read is logged, and gives an empty array.
namespace Motra_PreferenceArrays {

enum class ArrayType { Float, Int32, Bool, String, Vector2, Vector3, Quaternion, Color };

using Key = const std::string&;

void SetBool(Key key, bool value);
bool GetBool(Key key, bool defaultValue = false);
void SetLong(Key key, int64_t value);
int64_t GetLong(Key key, int64_t defaultValue = 0);

/// These are stored as float arrays. The default is for an absent key; too short an array gives zero or no rotation.
void SetVector2(Key key, Vec2 vector);
void SetVector3(Key key, Vec3 vector);
void SetQuaternion(Key key, Quat rotation);
void SetColor(Key key, Color color);
Vec2 GetVector2(Key key, Vec2 defaultValue = {});
Vec3 GetVector3(Key key, Vec3 defaultValue = {});
Quat GetQuaternion(Key key, Quat defaultValue = {});
Color GetColor(Key key, Color defaultValue = {0, 0, 0, 0});

void SetIntArray(Key key, const std::vector<int32_t>& items);
void SetFloatArray(Key key, const std::vector<float>& items);
void SetVector2Array(Key key, const std::vector<Vec2>& items);
void SetVector3Array(Key key, const std::vector<Vec3>& items);
void SetQuaternionArray(Key key, const std::vector<Quat>& items);
void SetColorArray(Key key, const std::vector<Color>& items);
void SetBoolArray(Key key, const std::vector<bool>& items);
/// False, with nothing stored, if a string is longer than 255 bytes.
bool SetStringArray(Key key, const std::vector<std::string>& items);

/// An absent key gives `defaultSize` copies of the default.
std::vector<int32_t> GetIntArray(Key key, int32_t defaultValue = 0, size_t defaultSize = 0);
std::vector<float> GetFloatArray(Key key, float defaultValue = 0, size_t defaultSize = 0);
std::vector<Vec2> GetVector2Array(Key key, Vec2 defaultValue = {}, size_t defaultSize = 0);
std::vector<Vec3> GetVector3Array(Key key, Vec3 defaultValue = {}, size_t defaultSize = 0);
std::vector<Quat> GetQuaternionArray(Key key, Quat defaultValue = {}, size_t defaultSize = 0);
std::vector<Color> GetColorArray(Key key, Color defaultValue = {}, size_t defaultSize = 0);
std::vector<bool> GetBoolArray(Key key, bool defaultValue = false, size_t defaultSize = 0);
std::vector<std::string> GetStringArray(Key key, const std::string& defaultValue = "", size_t defaultSize = 0);

/// Logs what kind of array the key holds.
void ShowArrayType(Key key);

}  // namespace Motra_PreferenceArrays
