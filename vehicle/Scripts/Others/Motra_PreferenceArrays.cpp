/*
 * Stores flags, 64-bit numbers, vectors and arrays in a preference store through its integers and
 * strings. An array becomes a type byte followed by its data, in Base64, and the reader checks
 * length and type before it copies anything out. Single vectors, rotations and colors go through
 * the same path as arrays of floats. An absent key yields the caller's default, while a damaged or
 * wrongly typed array logs an error and comes back empty.
 */
#include "vehicle/Scripts/Others/Motra_PreferenceArrays.h"

#include <bit>
#include <cstring>

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/storage/Base64.h"
#include "engine/storage/Preferences.h"

namespace Motra_PreferenceArrays {
namespace {

// Items are stored as they lie in memory.
static_assert(std::endian::native == std::endian::little);
// Stored data depends on these sizes, and on `w` being the last of a rotation's four floats.
static_assert(sizeof(Vec3) == 12 && sizeof(Color) == 16 && offsetof(Quat, w) == 12);

constexpr size_t kBoolHeader = 5;  // the type and the count

std::string Header(ArrayType type) { return {static_cast<char>(type)}; }

template <class T>
std::vector<T> Corrupt(Key key) {
    Log::Error("Corrupt preference file for {}", key);
    return {};
}

// Reads the first byte, so callers must have ruled out empty data.
bool Holds(Key key, const std::string& bytes, ArrayType type, std::string_view typeName) {
    if (bytes[0] == static_cast<char>(type)) return true;
    Log::Error("{} is not a {} array", key, typeName);
    return false;
}

/// Empty if it is not Base64.
std::string Decoded(std::string_view text) { return Base64::Decode(text).value_or(""); }

template <class T>
void SetValue(Key key, const std::vector<T>& items, ArrayType type) {
    std::string bytes = Header(type);
    for (const T& item : items) bytes.append(reinterpret_cast<const char*>(&item), sizeof(T));
    Preferences::SetString(key, Base64::Encode(bytes));
}

// The default is for an absent key only; an entry that can't be used gives an empty list instead.
template <class T>
std::vector<T> GetValue(Key key, ArrayType type, T defaultValue, size_t defaultSize) {
    if (!Preferences::Has(key)) return std::vector(defaultSize, defaultValue);
    const std::string bytes = Decoded(Preferences::GetString(key));
    // One type byte and whole items must leave a remainder of 1: three `Vec3` take 1 + 36 = 37
    // bytes, and 37 % 12 is 1. An empty array passes as a single byte, but text that failed to
    // decode has 0 bytes and is turned away.
    if (bytes.size() % sizeof(T) != 1) return Corrupt<T>(key);
    if (!Holds(key, bytes, type, EnumName(type))) return {};
    std::vector<T> items(bytes.size() / sizeof(T));
    std::copy(bytes.begin() + 1, bytes.end(), reinterpret_cast<char*>(items.data()));
    return items;
}

template <class T>
void SetAsFloats(Key key, T value) {
    // The value's bytes are tagged as floats, so a `Vec3` reads back as an array of three.
    SetValue(key, std::vector{value}, ArrayType::Float);
}

// There are two fallbacks: `whenAbsent` for a missing key, and `whenShort` for an entry with too
// few floats, which includes a corrupt one, since that reads as empty. Floats beyond the size of
// `T` are ignored.
template <class T>
T GetFromFloats(Key key, T whenAbsent, T whenShort) {
    if (!Preferences::Has(key)) return whenAbsent;
    const std::vector<float> stored = GetFloatArray(key);
    T value = whenShort;
    if (stored.size() * sizeof(float) >= sizeof(T)) std::memcpy(static_cast<void*>(&value), stored.data(), sizeof(T));
    return value;
}

}  // namespace

void SetBool(Key key, bool value) { Preferences::SetInt(key, value); }
// Only a stored 1 is true; any other number counts as false.
bool GetBool(Key key, bool defaultValue) { return Preferences::GetInt(key, defaultValue) == 1; }

void SetLong(Key key, int64_t value) {
    // The store holds 32-bit integers, so the value is split over two keys.
    Preferences::SetInt(key + "_lowBits", static_cast<int32_t>(value));
    Preferences::SetInt(key + "_highBits", static_cast<int32_t>(value >> 32));
}

int64_t GetLong(Key key, int64_t defaultValue) {
    // Unsigned, so that the low half isn't sign-extended over the high one. 2147483648 is stored
    // as low -2147483648 and high 0, and the low half turns back into 2147483648 here. Each half
    // falls back to its own part of the default.
    const uint32_t low = Preferences::GetInt(key + "_lowBits", static_cast<int32_t>(defaultValue));
    const int64_t high = Preferences::GetInt(key + "_highBits", static_cast<int32_t>(defaultValue >> 32));
    return high << 32 | low;
}

void SetVector2(Key key, Vec2 vector) { SetAsFloats(key, vector); }
void SetVector3(Key key, Vec3 vector) { SetAsFloats(key, vector); }
void SetQuaternion(Key key, Quat rotation) { SetAsFloats(key, rotation); }
void SetColor(Key key, Color color) { SetAsFloats(key, color); }
Vec2 GetVector2(Key key, Vec2 defaultValue) { return GetFromFloats(key, defaultValue, {}); }
Vec3 GetVector3(Key key, Vec3 defaultValue) { return GetFromFloats(key, defaultValue, {}); }
Quat GetQuaternion(Key key, Quat defaultValue) { return GetFromFloats(key, defaultValue, {}); }
Color GetColor(Key key, Color defaultValue) { return GetFromFloats(key, defaultValue, {0, 0, 0, 0}); }

void SetIntArray(Key key, const std::vector<int32_t>& items) { SetValue(key, items, ArrayType::Int32); }
void SetFloatArray(Key key, const std::vector<float>& items) { SetValue(key, items, ArrayType::Float); }
void SetVector2Array(Key key, const std::vector<Vec2>& items) { SetValue(key, items, ArrayType::Vector2); }
void SetVector3Array(Key key, const std::vector<Vec3>& items) { SetValue(key, items, ArrayType::Vector3); }
void SetQuaternionArray(Key key, const std::vector<Quat>& items) { SetValue(key, items, ArrayType::Quaternion); }
void SetColorArray(Key key, const std::vector<Color>& items) { SetValue(key, items, ArrayType::Color); }

std::vector<int32_t> GetIntArray(Key key, int32_t defaultValue, size_t defaultSize) {
    return GetValue(key, ArrayType::Int32, defaultValue, defaultSize);
}
std::vector<float> GetFloatArray(Key key, float defaultValue, size_t defaultSize) {
    return GetValue(key, ArrayType::Float, defaultValue, defaultSize);
}
std::vector<Vec2> GetVector2Array(Key key, Vec2 defaultValue, size_t defaultSize) {
    return GetValue(key, ArrayType::Vector2, defaultValue, defaultSize);
}
std::vector<Vec3> GetVector3Array(Key key, Vec3 defaultValue, size_t defaultSize) {
    return GetValue(key, ArrayType::Vector3, defaultValue, defaultSize);
}
std::vector<Quat> GetQuaternionArray(Key key, Quat defaultValue, size_t defaultSize) {
    return GetValue(key, ArrayType::Quaternion, defaultValue, defaultSize);
}
std::vector<Color> GetColorArray(Key key, Color defaultValue, size_t defaultSize) {
    return GetValue(key, ArrayType::Color, defaultValue, defaultSize);
}

void SetBoolArray(Key key, const std::vector<bool>& items) {
    std::string bytes = Header(ArrayType::Bool);
    // Ten flags take 5 + 2 = 7 bytes. The added bytes are zero, which the `|=` below relies on.
    bytes.resize(kBoolHeader + (items.size() + 7) / 8);
    const uint32_t count = items.size();
    std::memcpy(&bytes[1], &count, sizeof count);
    // Eight flags to a byte, lowest bit first: flag 9 is bit 1 of `bytes[6]`.
    for (size_t i = 0; i < count; ++i) bytes[kBoolHeader + i / 8] |= items[i] << i % 8;
    Preferences::SetString(key, Base64::Encode(bytes));
}

std::vector<bool> GetBoolArray(Key key, bool defaultValue, size_t defaultSize) {
    if (!Preferences::Has(key)) return std::vector(defaultSize, defaultValue);
    const std::string bytes = Decoded(Preferences::GetString(key));
    // Ensures that the type byte and the four bytes of the count are there to be read.
    if (bytes.size() < kBoolHeader) return Corrupt<bool>(key);
    if (!Holds(key, bytes, ArrayType::Bool, "boolean")) return {};
    uint32_t count;
    std::memcpy(&count, &bytes[1], sizeof count);
    // Checked before the list is allocated, so a damaged count can't ask for more flags than the
    // data holds. Two data bytes allow up to 16, and unused bits at the end are ignored.
    if (count > (bytes.size() - kBoolHeader) * 8) return Corrupt<bool>(key);
    std::vector<bool> items(count);
    for (size_t i = 0; i < count; ++i) items[i] = bytes[kBoolHeader + i / 8] >> i % 8 & 1;
    return items;
}

// The lengths in Base64, a bar, and then the strings as they are.
bool SetStringArray(Key key, const std::vector<std::string>& items) {
    std::string lengths = Header(ArrayType::String), joined;
    for (const std::string& item : items) {
        // A length has to fit in one byte. One string too long refuses the whole list, and what
        // was stored under the key before stays.
        if (item.size() > 255) {
            Log::Error("Strings cannot be longer than 255 characters when setting {}", key);
            return false;
        }
        lengths += static_cast<char>(item.size());
        joined += item;
    }
    Preferences::SetString(key, Base64::Encode(lengths) + '|' + joined);
    return true;
}

std::vector<std::string> GetStringArray(Key key, const std::string& defaultValue, size_t defaultSize) {
    if (!Preferences::Has(key)) return std::vector(defaultSize, defaultValue);
    const std::string text = Preferences::GetString(key);
    // Base64 never contains a bar, so the first one is the separator, and the strings may hold
    // bars of their own.
    const size_t bar = text.find('|');
    const std::string lengths = bar == std::string::npos ? "" : Decoded(text.substr(0, bar));
    // Covers both a missing bar and lengths that don't decode; even an empty list has its type
    // byte.
    if (lengths.empty()) return Corrupt<std::string>(key);
    if (!Holds(key, lengths, ArrayType::String, "string")) return {};

    std::vector<std::string> items;
    size_t at = bar + 1;
    // Unsigned, because a length of 200 would be -56 in a signed char. For "ab" and "c" the
    // lengths are 2 and 1, cutting "abc" at 0 and 2 after the bar.
    for (const unsigned char length : lengths.substr(1)) {
        // A text that was cut short drops the strings read so far as well, so no partial list is
        // returned.
        if (at + length > text.size()) return Corrupt<std::string>(key);
        items.push_back(text.substr(at, length));
        at += length;
    }
    return items;
}

void ShowArrayType(Key key) {
    // Without a bar `find` gives `npos` and the whole text is decoded, so this works for string
    // arrays and the others alike.
    const std::string text = Preferences::GetString(key), bytes = Decoded(text.substr(0, text.find('|')));
    if (!bytes.empty()) Log::Info("{} is a {} array", key, EnumName(static_cast<ArrayType>(bytes[0])));
}

}  // namespace Motra_PreferenceArrays
