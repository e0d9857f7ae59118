#pragma once

#include "online/client/NetStream.h"
#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Customization/Motra_CustomizationLoadout.h"

class Motra_UpgradeComponent;
class Motra_VehicleUpgrade_CustomizationManager;
class Motra_VehicleUpgrade_DecalManager;
class Motra_VehicleUpgrade_NeonManager;
class Motra_VehicleUpgrade_PaintManager;
class Motra_VehicleUpgrade_SirenManager;
class Motra_VehicleUpgrade_SpoilerManager;
class Motra_VehicleUpgrade_UpgradeManager;
class Motra_VehicleUpgrade_WheelManager;
class NetView;

/// Owns a vehicle's loadout: stores it, has the managers below apply it, and streams it to the vehicle's copies.
class Motra_Customizer : public Motra_Component, public NetObserved {
    COMPONENT(Motra_Customizer, Motra_Component)
public:
    /// After the modules whose values the managers change.
    static constexpr int kOrder = 10;
    /// On creation, on enabling, in the first frame, or after the first physics step.
    enum class InitializeMethod { Awake, OnEnable, Start, DelayedWithFixedUpdate };

    static inline Event<const std::string&> OnDebugLog;

    std::string saveFileName;  ///< the loadout's key in the preferences
    bool autoInitialize = true, autoLoadLoadout = true;
    bool autoSave = true;  ///< after each change that a manager records
    InitializeMethod initializeMethod = InitializeMethod::Start;
    Motra_CustomizationLoadout loadout;

    // Null for one that the vehicle lacks.
    Motra_VehicleUpgrade_PaintManager* PaintManager() const;
    Motra_VehicleUpgrade_WheelManager* WheelManager() const;
    Motra_VehicleUpgrade_UpgradeManager* UpgradeManager() const;
    Motra_VehicleUpgrade_SpoilerManager* SpoilerManager() const;
    Motra_VehicleUpgrade_SirenManager* SirenManager() const;
    Motra_VehicleUpgrade_CustomizationManager* CustomizationManager() const;
    Motra_VehicleUpgrade_DecalManager* DecalManager() const;
    Motra_VehicleUpgrade_NeonManager* NeonManager() const;

    NetView* NetViewComp() const;
    static bool IsInMultiplayerMode();
    /// False for the copy of another player's vehicle.
    bool IsMine() const;

    Motra_CustomizationLoadout& GetLoadout() { return loadout; }
    /// Without a stored text that reads, the loadout stays as it is.
    void Load();
    void Save() const;
    using Motra_Component::Initialize;
    /// Makes the vehicle show the loadout.
    void Initialize();
    /// Forgets the loadout, and gives the vehicle its own look back.
    void Delete();
    void HideAll();
    void ShowAll();
    /// For builders: the loadout is stored under the vehicle's name.
    void ApplyDefaults();

    void OnSerializeNetView(NetStream& stream, const NetMessageInfo& info) override;

    FIELDS(saveFileName, autoInitialize, autoLoadLoadout, autoSave, initializeMethod, loadout, hasReceivedInitialData_,
           pendingCustomizationApply_)

private:
    void FileInto(Motra_CarController& car) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    template <class Manager>
    Manager* Find(Ref<Manager>& cache) const;
    void ForEachManager(void (Motra_UpgradeComponent::*operation)()) const;
    bool InitializesAt(InitializeMethod moment) const { return autoInitialize && initializeMethod == moment; }
    Routine Delayed();

    bool HasManagersFor(const Motra_CustomizationLoadout& received) const;
    void ApplyNetworkCustomization();
    void ApplyParts(const Motra_CustomizationLoadout& received) const;
    void ApplyLevels(const Motra_CustomizationLoadout& received) const;

    Motra_CustomizationLoadout syncedLoadout_;
    bool hasReceivedInitialData_ = false, pendingCustomizationApply_ = false;

    mutable Ref<NetView> netView_;
    mutable Ref<Motra_VehicleUpgrade_PaintManager> paintManager_;
    mutable Ref<Motra_VehicleUpgrade_WheelManager> wheelManager_;
    mutable Ref<Motra_VehicleUpgrade_UpgradeManager> upgradeManager_;
    mutable Ref<Motra_VehicleUpgrade_SpoilerManager> spoilerManager_;
    mutable Ref<Motra_VehicleUpgrade_SirenManager> sirenManager_;
    mutable Ref<Motra_VehicleUpgrade_CustomizationManager> customizationManager_;
    mutable Ref<Motra_VehicleUpgrade_DecalManager> decalManager_;
    mutable Ref<Motra_VehicleUpgrade_NeonManager> neonManager_;
};
