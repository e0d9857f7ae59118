#pragma once

#include "engine/ui/TextBlock.h"

/// The look of every screen. Lengths are canvas units: a screen has at least 1280 by 720 of them (1280 by 960 on a
/// 4:3 tablet, 1680 by 720 at 21:9), so anchor to edges and corners and keep to the middle 1280 by 720.
namespace Theme {

// Surfaces
inline constexpr Color panel = Color::Hex(0x141a26, 0.92f);   ///< menus and dialogs
inline constexpr Color glass = Color::Hex(0x0c111b, 0.58f);   ///< readouts over the road
inline constexpr Color raised = Color::Hex(0xaec2ea, 0.14f);  ///< controls and rows on a panel
inline constexpr Color sunken = Color::Hex(0x05070c, 0.5f);   ///< fields and lists on a panel
inline constexpr Color track = Color::Hex(0xaec2ea, 0.24f);   ///< the empty part of a bar or switch
inline constexpr Color hairline = Color::Hex(0xffffff, 0.1f);
inline constexpr Color veil = Color::Hex(0x06080e, 0.62f);  ///< behind a dialog

// Ink. The accent marks the one thing to do next, and what is selected.
inline constexpr Color ink = Color::Hex(0xf4f6fa), muted = Color::Hex(0x9ba7bd), onAccent = Color::Hex(0x221503);
inline constexpr Color accent = Color::Hex(0xffb529);
inline constexpr Color good = Color::Hex(0x4fd68a), danger = Color::Hex(0xf5554f), info = Color::Hex(0x55b2ff);

inline constexpr float kTight = 6, kGap = 12, kPadding = 24;
inline constexpr float kMargin = 28;  ///< from the edge of the screen
inline constexpr float kControlHeight = 56;
inline constexpr float kControlRadius = 12, kPanelRadius = 20;

/// A text style with its colour: `Theme::body.In(Theme::muted).Wrapped()`.
struct Type {
    TextStyle style;
    Color color = ink;
    bool shadowed = false;

    Type In(Color other) const { return {style, other, shadowed}; }
    /// For text straight over the scene.
    Type Shadowed() const { return {style, color, true}; }
    Type Sized(float size) const { return With(&TextStyle::size, size); }
    Type Bold() const { return With(&TextStyle::bold, true); }
    Type Aligned(Vec2 anchor) const { return With(&TextStyle::align, anchor); }
    Type Centered() const { return Aligned(Anchor::Center); }
    Type Wrapped() const { return With(&TextStyle::wrap, true); }
    /// For text from outside: tags are not followed, and what is too long ends in an ellipsis.
    Type Literal() const { return With(&TextStyle::literal, true).With(&TextStyle::overflow, Overflow::Ellipsis); }
    /// For a number that keeps changing.
    Type Digits() const { return With(&TextStyle::evenDigits, true); }

    template <class T>
    Type With(T TextStyle::*setting, T value) const {
        Type changed = *this;
        changed.style.*setting = value;
        return changed;
    }
};

inline constexpr Type display{{.size = 64, .bold = true, .tracking = -0.02f}};  ///< countdowns, the speed
inline constexpr Type title{{.size = 34, .bold = true, .tracking = -0.015f}};
inline constexpr Type heading{{.size = 24, .bold = true, .tracking = -0.01f}};
inline constexpr Type body{{.size = 20, .lineHeight = 1.35f}};
inline constexpr Type caption{{.size = 16}, muted};
inline constexpr Type overline{{.size = 14, .bold = true, .tracking = 0.09f}, muted};  ///< for capitals over a section

}  // namespace Theme
