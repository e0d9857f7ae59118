#pragma once

#include <functional>
#include <string_view>

/// A hash of the bytes of plain values without padding, for telling cheaply that something has changed.
template <class... T>
size_t Fingerprint(const T&... values) {
    char bytes[(sizeof(T) + ...)];
    char* end = bytes;
    ((end = std::copy_n(reinterpret_cast<const char*>(&values), sizeof(T), end)), ...);
    return std::hash<std::string_view>()({bytes, sizeof(bytes)});
}
