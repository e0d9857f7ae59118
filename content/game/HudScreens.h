#pragma once

class Canvas;
class Ostrel_UI_Manager;

// The parts of the HUD that stop the driving. Each starts hidden, and wires itself to `hud`.

void AddBustedCard(Canvas& canvas, Ostrel_UI_Manager& hud);
void AddWreckedCard(Canvas& canvas, Ostrel_UI_Manager& hud);
/// With the loading screen, on a canvas of their own that covers the tutorials but not the toasts.
void AddPauseScreen(Ostrel_UI_Manager& hud);
