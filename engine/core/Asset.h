#pragma once

#include <memory>
#include <string>

template <class T>
using Shared = std::shared_ptr<T>;

/// Data that objects share: a mesh, a sound, a template, a table of settings. Held as `Shared<T>`.
struct Asset {
    Asset() = default;
    Asset(const Asset&) = default;
    Asset(Asset&&) = default;
    Asset& operator=(const Asset&) = default;
    Asset& operator=(Asset&&) = default;
    virtual ~Asset() = default;

    std::string resourceName;  ///< the name it was loaded by; empty if it was made at run time
};
