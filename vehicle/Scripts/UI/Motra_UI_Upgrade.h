/*
 * A click raises the chosen upgrade, and the label is refreshed then and on enabling.
 */
#pragma once

#include "vehicle/Scripts/UI/Motra_UI_CustomizationWidget.h"

class Label;

/// Raises one performance upgrade by a level.
class Motra_UI_Upgrade : public Motra_UI_CustomizationWidget {
    COMPONENT(Motra_UI_Upgrade, Motra_UI_CustomizationWidget)
public:
    // The order matters: the values index a table of manager methods.
    enum class UpgradeClass { Engine, Handling, Brake, Speed };

    UpgradeClass upgradeClass = UpgradeClass::Engine;
    Ref<Label> levelText;

    void OnClick();
    void ShowLevel();

    FIELDS(upgradeClass, levelText)

private:
    void OnEnable() override { ShowLevel(); }
};
