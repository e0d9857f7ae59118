/*
 * Keeps a vehicle's loadout in the preferences and has the upgrade managers found under the
 * vehicle show it. Creation first settles whether the automatic steps apply to this vehicle, then
 * loads, so that the loadout is there before any automatic Initialize. That call comes at the one
 * moment named by initializeMethod. Applying, restoring, hiding and showing all run through
 * ForEachManager.
 */
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

#include "engine/core/Log.h"
#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "online/client/NetView.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_UpgradeManagers.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"

template <class Manager>
Manager* Motra_Customizer::Find(Ref<Manager>& cache) const {
    // Inactive objects are searched too, so a manager on a part that is switched off is still
    // found.
    return Cached(cache, [this] { return Object().GetInChildren<Manager>(Search::InactiveToo); });
}

Motra_VehicleUpgrade_PaintManager* Motra_Customizer::PaintManager() const { return Find(paintManager_); }
Motra_VehicleUpgrade_WheelManager* Motra_Customizer::WheelManager() const { return Find(wheelManager_); }
Motra_VehicleUpgrade_UpgradeManager* Motra_Customizer::UpgradeManager() const { return Find(upgradeManager_); }
Motra_VehicleUpgrade_SpoilerManager* Motra_Customizer::SpoilerManager() const { return Find(spoilerManager_); }
Motra_VehicleUpgrade_SirenManager* Motra_Customizer::SirenManager() const { return Find(sirenManager_); }
Motra_VehicleUpgrade_DecalManager* Motra_Customizer::DecalManager() const { return Find(decalManager_); }
Motra_VehicleUpgrade_NeonManager* Motra_Customizer::NeonManager() const { return Find(neonManager_); }
Motra_VehicleUpgrade_CustomizationManager* Motra_Customizer::CustomizationManager() const {
    return Find(customizationManager_);
}

void Motra_Customizer::ForEachManager(void (Motra_UpgradeComponent::*operation)()) const {
    // All managers are looked up before the first operation runs, and the array fixes the order in
    // which they run. A new kind of manager must be added here, or it is left out of all these
    // operations.
    const std::array<Motra_UpgradeComponent*, 8> managers{PaintManager(),   WheelManager(), UpgradeManager(),
                                                          SpoilerManager(), SirenManager(), CustomizationManager(),
                                                          DecalManager(),   NeonManager()};
    for (Motra_UpgradeComponent* manager : managers)
        if (manager) (manager->*operation)();
}

void Motra_Customizer::FileInto(Motra_CarController& car) { car.Customizer.Set(this); }

void Motra_Customizer::ApplyDefaults() { saveFileName = Car().Object().name; }

void Motra_Customizer::OnCreate() {
    Base::OnCreate();
    if (!IsMine()) {
        // Must come before the two tests below. InitializesAt reads autoInitialize, so this also
        // holds back the later moments in OnEnable and OnFirstFrame; the loadout of such a vehicle
        // arrives through the net view instead.
        autoInitialize = autoLoadLoadout = autoSave = false;
        OnDebugLog("Motra_Customizer: Remote vehicle detected. Auto-features disabled for network sync.");
    }
    if (autoLoadLoadout) Load();
    if (InitializesAt(InitializeMethod::Awake)) Initialize();
}

void Motra_Customizer::OnEnable() {
    Base::OnEnable();
    if (InitializesAt(InitializeMethod::OnEnable)) Initialize();
}

void Motra_Customizer::OnFirstFrame() {
    // Registered whoever owns the vehicle, because the same callback both writes and reads the
    // loadout.
    if (NetView* view = NetViewComp()) view->Observe(*this);
    if (InitializesAt(InitializeMethod::Start)) Initialize();
    if (InitializesAt(InitializeMethod::DelayedWithFixedUpdate)) Start(Delayed());
}

Routine Motra_Customizer::Delayed() {
    co_await NextStep();
    Initialize();
}

void Motra_Customizer::Load() {
    if (!Preferences::Has(saveFileName)) return;
    // What was bought is in it: one bad value must not cost the rest.
    Motra_CustomizationLoadout stored;
    std::vector<Json::Misfit> misfits;
    // Reads into a separate object, so a text that cannot be read leaves the current loadout
    // untouched. Single values that do not fit are collected in misfits, and the rest is still
    // taken over.
    const bool read =
        static_cast<bool>(Json::Read(Preferences::GetString(saveFileName), stored, {.misfits = &misfits}));
    if (read)
        loadout = stored;
    else
        Log::Warning("The stored loadout of {} cannot be read.", saveFileName);
    for (const Json::Misfit& misfit : misfits)
        Log::Warning("In the stored loadout of {}, {}", saveFileName, misfit.description);
    // The next save of the loadout would replace what was left out.
    if (!read || std::ranges::any_of(misfits, &Json::Misfit::lost)) Preferences::KeepAsDamaged();
}

void Motra_Customizer::Save() const { Preferences::SetString(saveFileName, Json::Write(loadout)); }

void Motra_Customizer::Initialize() {
    // Without a car controller no manager is called, and nothing is kept for later.
    if (CarController()) ForEachManager(&Motra_UpgradeComponent::Initialize);
}

void Motra_Customizer::Delete() {
    Preferences::Remove(saveFileName);
    // Cleared before the managers run, so one that looks at the loadout while restoring finds the
    // defaults. With the key removed as well, a later Load returns early and keeps them.
    loadout = {};
    ForEachManager(&Motra_UpgradeComponent::Restore);
}

void Motra_Customizer::HideAll() { ForEachManager(&Motra_UpgradeComponent::DisableAll); }
void Motra_Customizer::ShowAll() { ForEachManager(&Motra_UpgradeComponent::EnableAll); }
