#pragma once

#include "engine/core/Result.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Rect.h"

class Label;

/// Questions about all that the canvases show. Pixels count from the bottom left.
namespace Widgets {

struct ShownText {
    Label* label;
    std::string text;  ///< without tags
    Rect pixels;       ///< the part of the text that is in view
};

/// The object that a press at this pixel would hit, or null.
SceneObject* At(Vec2 pixel);
/// Every label that has more than icons and blanks, and is not inactive, transparent, clipped or off the screen.
std::vector<ShownText> Texts();

/// The pixel to press for a widget, or why there is none: it is hidden or covered.
Result<Vec2> PressPoint(SceneObject& object);
/// The same for the frontmost label with this whole text that can be pressed.
Result<Vec2> PressPoint(std::string_view text);

}  // namespace Widgets
