/*
 * Maps the upgrade class to a pair of manager methods, one that reads the level and one that
 * raises it. A click raises first and then shows the level, so the label has the new number.
 * Without a manager the label keeps its text.
 */
#include "vehicle/Scripts/UI/Motra_UI_Upgrade.h"

#include "engine/ui/Label.h"
#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_UpgradeManager.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

namespace {

using Upgrades = Motra_VehicleUpgrade_UpgradeManager;

struct Operations {
    int (Upgrades::*level)() const;
    void (Upgrades::*raise)();
};

const Operations& OperationsOf(Motra_UI_Upgrade::UpgradeClass kind) {
    static constexpr std::array<Operations, 4> kByClass{{{&Upgrades::EngineLevel, &Upgrades::UpgradeEngine},
                                                         {&Upgrades::HandlingLevel, &Upgrades::UpgradeHandling},
                                                         {&Upgrades::BrakeLevel, &Upgrades::UpgradeBrake},
                                                         {&Upgrades::SpeedLevel, &Upgrades::UpgradeSpeed}}};
    // The rows must stay in the order of UpgradeClass: Brake is 2 and picks the third row. A value
    // outside the table makes at() throw.
    return kByClass.at(static_cast<size_t>(kind));
}

}  // namespace

void Motra_UI_Upgrade::OnClick() {
    if (Upgrades* upgrades = Find(&Motra_Customizer::UpgradeManager)) (upgrades->*OperationsOf(upgradeClass).raise)();
    ShowLevel();
}

void Motra_UI_Upgrade::ShowLevel() {
    const Upgrades* upgrades = Find(&Motra_Customizer::UpgradeManager);
    if (upgrades && levelText) levelText->SetText(std::to_string((upgrades->*OperationsOf(upgradeClass).level)()));
}
