#pragma once

#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Customization/Motra_CustomizationLoadout.h"
#include "vehicle/Scripts/Interface/IMotra_UpgradeComponent.h"

class Motra_Customizer;

/// A manager, below the customizer, of one part of a vehicle's loadout. Its operations change the vehicle and record
/// the change; those that end in `WithoutSave` only change the vehicle.
class Motra_UpgradeComponent : public Motra_Component, public IMotra_UpgradeComponent {
    COMPONENT(Motra_UpgradeComponent, Motra_Component)
public:
    void Initialize(Motra_CarController* car) final { Motra_Component::Initialize(car); }
    /// Makes the vehicle show this manager's part of the loadout.
    virtual void Initialize() = 0;
    /// Gives the vehicle its own look back.
    virtual void Restore() = 0;
    virtual void CopyInto(Motra_CustomizationLoadout& loadout) const = 0;
    /// Hide or show every item, of a manager that has any.
    virtual void DisableAll() {}
    virtual void EnableAll() {}

    // Without a customizer these log an error and do nothing.
    Motra_CustomizationLoadout* Loadout() const;
    void Save() const;
    void Load() const;
    void Refresh(const Component* component) const;

protected:
    Motra_Customizer* Customizer() const;
    /// Copies this manager's state into the loadout, and stores that while `autoSave` is on.
    void Record() const;

    /// -1 for an index, stored or received, that names nothing.
    template <class List>
    static int ValidIndex(const List& list, int index) {
        return index >= 0 && index < std::ssize(list) ? index : -1;
    }
    /// The last place of an entry; -1 if it has none.
    template <class List, class Entry>
    static int LastIndexOf(const List& list, const Entry& entry) {
        return static_cast<int>(list.rend() - std::find(list.rbegin(), list.rend(), entry)) - 1;
    }
    /// Activates the object of the item at `index`, and no other.
    template <class Items>
    static void ShowOnly(const Items& items, int index) {
        for (int i = 0; i < std::ssize(items); ++i)
            if (items[i]) items[i]->Object().SetActive(i == index);
    }
    template <class Items>
    static void ShowEach(const Items& items) {
        for (const auto& item : items)
            if (item) item->Object().SetActive(true);
    }

    template <class Item>
    std::vector<Ref<Item>> ItemsBelow() const {
        const std::vector<Item*> found = Object().GetAllInChildren<Item>(Search::InactiveToo);
        return {found.begin(), found.end()};
    }
    /// The first below, or else a new one on a child of that name.
    template <class Item>
    Item& FindOrAddItem(Ref<Item>& cache, const char* name) const {
        return *Cached(cache, [&] {
            Item* found = Object().GetInChildren<Item>(Search::InactiveToo);
            return found ? found : &Object().AddChild(name).template Add<Item>();
        });
    }
};
