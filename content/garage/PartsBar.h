#pragma once

#include "content/ui/Kit.h"

enum class Pricing {
    Free,
    Shop  ///< the parts have price tags, and go into the garage's cart
};

/// The height that the bar takes from the bottom of the screen, with its margin.
inline constexpr float kPartsBarRoom = 228;

/// The customization screen along the bottom edge: a tab and a page for each kind of part.
void AddPartsBar(Ui::Parent parent, Pricing pricing);
/// The page of suspension sliders and colour mixers.
void AddTuning(Layout& page);
/// Rings a widget in the accent colour while it is the chosen one.
void MarkWhile(Ui::Parent widget, std::function<bool()> isChosen);
