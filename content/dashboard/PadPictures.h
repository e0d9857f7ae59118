#pragma once

#include "vehicle/Scripts/UI/Motra_GamepadIcons.h"

/// Paints the buttons, triggers and sticks of both kinds of gamepad.
void PaintPadPictures(Motra_GamepadIcons& icons);
