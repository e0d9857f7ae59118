/*
 * Compares two loadouts and gathers the managers' parts into one.
 */
#include "vehicle/Scripts/Customization/Motra_CustomizationLoadout.h"

#include "vehicle/Scripts/Base/Motra_UpgradeComponent.h"

namespace {

// Every field except customizationData has to be listed here, or HasChanges will miss a change to
// it.
auto Parts(const Motra_CustomizationLoadout& of) {
    return std::tuple(of.paint, of.spoiler, of.siren, of.wheel, of.neonIndex, of.engineLevel, of.handlingLevel,
                      of.brakeLevel, of.speedLevel, of.Decals());
}

}  // namespace

void Motra_CustomizationLoadout::SetDecals(const std::array<int, 4>& indices) {
    // The order must match the one in Decals, so that what is read there can be written back here.
    std::tie(decalIndexFront, decalIndexBack, decalIndexLeft, decalIndexRight) = std::tuple_cat(indices);
}

bool Motra_CustomizationLoadout::HasChanges(const Motra_CustomizationLoadout* other) const {
    // Having nothing to compare with counts as a change.
    return !other || Parts(*this) != Parts(*other) || customizationData.HasChanges(&other->customizationData);
}

void Motra_CustomizationLoadout::UpdateLoadout(const Component* component) {
    if (const auto* manager = component ? component->As<Motra_UpgradeComponent>() : nullptr) manager->CopyInto(*this);
}
