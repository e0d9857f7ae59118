#pragma once

#include "engine/ui/WidgetPart.h"

/// Fades or shuts off its object and everything under it. Nested groups combine.
class WidgetGroup : public WidgetPart {
    COMPONENT(WidgetGroup, WidgetPart)
public:
    float alpha = 1;
    bool interactable = true;   ///< off: the controls do not react, but still cover what lies behind
    bool blocksPointer = true;  ///< off: pointers pass through

    /// All three at once.
    void SetShown(bool shown) { alpha = interactable = blocksPointer = shown; }

    FIELDS(alpha, interactable, blocksPointer)
};
