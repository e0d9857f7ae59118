#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

/// For screens on which any widget may be missing.
namespace Ostrel_Widgets {

inline void Show(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline bool IsShown(const SceneObject* object) { return object && object->IsActiveSelf(); }

inline void Write(Label* label, std::string_view text) {
    if (label) label->SetText(text);
}

inline void Write(Label* label, std::string_view text, Color color) {
    Write(label, text);
    if (label) label->color = color;
}

/// For what another player wrote: no tag in it is followed.
inline void WriteLiterally(Label* label, std::string_view text) {
    if (label && !label->Style().literal) label->EditStyle().literal = true;
    Write(label, text);
}

}  // namespace Ostrel_Widgets
