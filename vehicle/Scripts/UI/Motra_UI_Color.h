/*
 * Pairs a choice of paint with the click handler that applies it to the player's vehicle.
 */
#pragma once

#include "vehicle/Scripts/UI/Motra_UI_CustomizationWidget.h"

/// A paint swatch.
class Motra_UI_Color : public Motra_UI_CustomizationWidget {
    COMPONENT(Motra_UI_Color, Motra_UI_CustomizationWidget)
public:
    // ColorOf uses these values as indices, so a new colour needs the same place in its table.
    enum class PickedColor { Orange, Red, Green, Blue, Black, White, Cyan, Magenta, Pink };

    static Color ColorOf(PickedColor picked);

    PickedColor _pickedColor = PickedColor::Orange;

    void OnClick();

    FIELDS(_pickedColor)
};
