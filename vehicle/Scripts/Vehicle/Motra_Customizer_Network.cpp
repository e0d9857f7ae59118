/*
 * Carries the loadout from the owner's vehicle to its copies in a room. The owner writes loadout,
 * while a copy reads into syncedLoadout_ and, if that differs, only sets a flag. OnFrame then
 * applies the received values once the managers they need are there, and takes them over as
 * loadout. Receiving and applying are separate so that data may arrive before the vehicle is
 * complete.
 */
#include "online/client/Network.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_UpgradeManagers.h"

namespace {

using Loadout = Motra_CustomizationLoadout;

// One entry for each decal location, with -1 meaning no decal.
constexpr std::array<int, 4> kNoDecals{-1, -1, -1, -1};

void Sync(NetStream& stream, Color& color) { stream.Sync(color.r, color.g, color.b, color.a); }

void Sync(NetStream& stream, Motra_CustomizationData& tuning) {
    stream.Sync(tuning.initialized, tuning.suspensionDistanceFront, tuning.suspensionDistanceRear,
                tuning.suspensionSpringForceFront, tuning.suspensionSpringForceRear, tuning.suspensionDamperFront,
                tuning.suspensionDamperRear, tuning.suspensionTargetFront, tuning.suspensionTargetRear,
                tuning.cambersFront, tuning.cambersRear, tuning.gearShiftingThreshold, tuning.clutchThreshold);
    stream.Sync(tuning.ABS, tuning.ESP, tuning.TCS, tuning.SH, tuning.NOS, tuning.revLimiter,
                tuning.automaticTransmission, tuning.counterSteering, tuning.steeringLimiter);
    Sync(stream, tuning.headlightColor);
    Sync(stream, tuning.wheelSmokeColor);
}

// Writing and reading both run through these overloads, which keeps the order of the values equal
// at both ends. A value added, removed or moved here changes the stream for all clients in the
// room.
void Sync(NetStream& stream, Loadout& loadout) {
    Sync(stream, loadout.paint);
    stream.Sync(loadout.spoiler, loadout.siren, loadout.wheel, loadout.neonIndex);
    stream.Sync(loadout.decalIndexFront, loadout.decalIndexBack, loadout.decalIndexLeft, loadout.decalIndexRight);
    stream.Sync(loadout.engineLevel, loadout.handlingLevel, loadout.brakeLevel, loadout.speedLevel);
    Sync(stream, loadout.customizationData);
}

bool IsUpgraded(const Loadout& loadout) {
    // One raised level is enough: 0, 0, 2, 0 needs the upgrade manager, while four zeros do not.
    return std::max({loadout.engineLevel, loadout.handlingLevel, loadout.brakeLevel, loadout.speedLevel}) > 0;
}

}  // namespace

NetView* Motra_Customizer::NetViewComp() const {
    return Cached(netView_, [this] { return Object().GetInParents<NetView>(); });
}

bool Motra_Customizer::IsInMultiplayerMode() { return Net().InRoom(); }

// Outside a room each vehicle counts as one's own. Inside one, a vehicle without a net view counts
// as remote.
bool Motra_Customizer::IsMine() const { return !IsInMultiplayerMode() || (NetViewComp() && NetViewComp()->IsMine()); }

void Motra_Customizer::OnSerializeNetView(NetStream& stream, const NetMessageInfo&) {
    Sync(stream, stream.IsWriting() ? loadout : syncedLoadout_);
    if (!stream.Commit()) return;
    hasReceivedInitialData_ = true;
    // The flag is only set here and is cleared in OnFrame, so several transfers before that end in
    // a single application of the latest values.
    if (syncedLoadout_.HasChanges(&loadout)) pendingCustomizationApply_ = true;
}

void Motra_Customizer::OnFrame() {
    // While a needed manager is missing the flag stays set, and the test is repeated in the next
    // frame.
    if (!pendingCustomizationApply_ || IsMine() || !HasManagersFor(syncedLoadout_)) return;
    ApplyNetworkCustomization();
    pendingCustomizationApply_ = false;
    OnDebugLog("Motra_Customizer: Network customization applied for remote vehicle.");
}

bool Motra_Customizer::HasManagersFor(const Loadout& received) const {
    // The Apply methods below use the managers without a null test, so each condition there needs
    // its counterpart here. A received wheel 3 without a wheel manager holds back the whole
    // loadout, paint included.
    return (received.paint == Loadout::kUnpainted || PaintManager()) && (received.wheel == -1 || WheelManager()) &&
           (!IsUpgraded(received) || UpgradeManager()) && (received.spoiler == -1 || SpoilerManager()) &&
           (received.siren == -1 || SirenManager()) && (received.Decals() == kNoDecals || DecalManager()) &&
           (!received.customizationData.initialized || CustomizationManager()) &&
           (received.neonIndex == -1 || NeonManager());
}

// A value that is the default changes nothing, and needs no manager.
void Motra_Customizer::ApplyNetworkCustomization() {
    ApplyParts(syncedLoadout_);
    ApplyLevels(syncedLoadout_);
    if (syncedLoadout_.customizationData.initialized) CustomizationManager()->Apply(syncedLoadout_.customizationData);
    // From here on the same values arriving again show no changes and set no flag.
    loadout = syncedLoadout_;
}

void Motra_Customizer::ApplyParts(const Loadout& received) const {
    if (received.paint != Loadout::kUnpainted) PaintManager()->PaintWithoutSave(received.paint);
    if (received.wheel != -1) WheelManager()->UpdateWheelWithoutSave(WheelManager()->ValidWheel(received.wheel));
    if (received.spoiler != -1) SpoilerManager()->UpgradeWithoutSave(received.spoiler);
    if (received.siren != -1) SirenManager()->UpgradeWithoutSave(received.siren);
    if (received.neonIndex != -1) NeonManager()->Show(received.neonIndex);
    // The location advances past empty entries too: -1, 4, -1, -1 shows decal 4 at location 1.
    for (int location = 0; const int index : received.Decals()) {
        if (index != -1) DecalManager()->Show(location, index);
        ++location;
    }
}

void Motra_Customizer::ApplyLevels(const Loadout& received) const {
    if (received.engineLevel > 0) UpgradeManager()->UpgradeEngineWithoutSave(received.engineLevel);
    if (received.brakeLevel > 0) UpgradeManager()->UpgradeBrakeWithoutSave(received.brakeLevel);
    if (received.handlingLevel > 0) UpgradeManager()->UpgradeHandlingWithoutSave(received.handlingLevel);
    if (received.speedLevel > 0) UpgradeManager()->UpgradeSpeedWithoutSave(received.speedLevel);
}
