#pragma once

#include <string_view>

#include "engine/core/Fields.h"
#include "engine/core/Services.h"

/// What the game's data assets share that does not depend on their class.
class Ostrel_DataAssetBase : public Asset {
protected:
    static Shared<Asset> Find(std::string_view name);
    static void ReportMissing(std::string_view name);
};

/// A data asset of which the game has one, under the resource name `T::kName`.
template <class T>
class Ostrel_DataAsset : public Ostrel_DataAssetBase {
public:
    /// Null, with an error in the log each time, while the asset is missing.
    static T* Instance() {
        Shared<T>& cached = Service<Shared<T>>();
        if (!cached) cached = std::dynamic_pointer_cast<T>(Find(T::kName));
        if (!cached) ReportMissing(T::kName);
        return cached.get();
    }
};
