#pragma once

#include "content/ui/Kit.h"

class Ostrel_UI_Options;

inline constexpr Vec2 kOptionsPanelSize{940, 520};

/// The options on a card named "Options", centred unless told otherwise. The screen around it gives it a title and a
/// way out. Only a gameplay scene has a lobby for the multiplayer button to open.
Ostrel_UI_Options& AddOptionsPanel(Ui::Parent parent, bool withMultiplayerButton,
                                   const Spot& spot = {.size = kOptionsPanelSize});
