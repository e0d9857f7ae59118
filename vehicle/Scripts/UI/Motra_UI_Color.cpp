/*
 * Turns a swatch's enum value into a colour and hands it to the paint manager of the player's
 * vehicle; without one, a click does nothing.
 */
#include "vehicle/Scripts/UI/Motra_UI_Color.h"

#include "vehicle/Scripts/Upgrades/Managers/Motra_VehicleUpgrade_PaintManager.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

Color Motra_UI_Color::ColorOf(PickedColor picked) {
    // The order must match PickedColor, whose values index this table: Blue is 3 and picks the
    // fourth entry.
    static constexpr Color kColors[] = {{1, 0.5f, 0, 1.5f}, Colors::red,  Colors::green,   Colors::blue, Colors::black,
                                        Colors::white,      Colors::cyan, Colors::magenta, {1, 0, 0.5f}};
    const auto index = static_cast<size_t>(picked);
    return index < std::size(kColors) ? kColors[index] : Colors::clear;
}

void Motra_UI_Color::OnClick() {
    if (auto* paints = Find(&Motra_Customizer::PaintManager)) paints->Paint(ColorOf(_pickedColor));
}
