/*
 * Hands out one changeable copy of each settings asset, kept in a shared service so that the
 * loaded assets stay as they are. Filled copies an asset on the first read, and later reads return
 * the same object. References taken before Clear must not be used after it, because it destroys
 * the copies.
 */
#include "vehicle/Data/Motra_RuntimeSettings.h"

#include "engine/core/Log.h"
#include "engine/core/Services.h"
#include "engine/input/Input.h"
#include "vehicle/Data/Motra_ChangableWheels.h"
#include "vehicle/Data/Motra_GroundMaterials.h"
#include "vehicle/Data/Motra_Settings.h"

namespace {

struct Copies {
    std::optional<Motra_Settings> settings;
    std::optional<Motra_GroundMaterials> groundMaterials;
    std::optional<Motra_ChangableWheels> changableWheels;
};

template <class T>
T& Filled(std::optional<T>& copy) {
    if (copy) return *copy;
    if (const Shared<T> asset = T::Instance()) return copy.emplace(*asset);
    Log::Error("The asset {} is missing. Its defaults are used.", FieldTypes::TypeName<T>());
    return copy.emplace();
}

}  // namespace

Motra_Settings& Motra_RuntimeSettings::MotraSettingsInstance() {
    std::optional<Motra_Settings>& copy = Service<Copies>().settings;
    // Touch input is checked only while the copy is being made, so a later change by the game
    // stays.
    if (!copy) Filled(copy).mobileControllerEnabled |= Input::IsTouchDevice();
    return *copy;
}

Motra_GroundMaterials& Motra_RuntimeSettings::MotraGroundMaterialsInstance() {
    return Filled(Service<Copies>().groundMaterials);
}

Motra_ChangableWheels& Motra_RuntimeSettings::MotraChangableWheelsInstance() {
    return Filled(Service<Copies>().changableWheels);
}

void Motra_RuntimeSettings::Clear() { Service<Copies>() = {}; }
