#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"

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

/// Where the game's own lines hold a member's name. The name may be any words at all, such as "Bob left the room. Ann",
/// so it is drawn in this colour, which no other text of those lines has.
inline constexpr Color kMemberNameColor{0.5f, 0.82f, 1};

/// A member's name as markup, set apart from the game's words around it.
inline std::string MemberName(std::string_view nickname) {
    return Markup::Colored(Markup::Escape(nickname), kMemberNameColor);
}

}  // namespace Ostrel_Widgets
