#pragma once

#include "content/ui/Icons.h"
#include "content/ui/Theme.h"
#include "engine/core/Fields.h"

/// How something shows on the minimap.
struct MinimapLook {
    /// Later ones cover earlier ones. Places are square, the others round; the player is its icon alone.
    enum class Kind { Place, Gate, Marker, Car, Target, Player };

    Kind kind = Kind::Place;
    std::string icon;  ///< may be empty
    Color color;
    float size = 22;      ///< canvas units
    bool pinned = false;  ///< it waits on the rim while it is beyond it

    FIELDS(kind, icon, color, size, pinned)
};

namespace MinimapLooks {

using Kind = MinimapLook::Kind;

/// A place that the player may need to find from anywhere.
inline MinimapLook Station(Icons::Icon icon, Color color) { return {Kind::Place, icon, color, 20, true}; }
/// A place to come across.
inline MinimapLook Sight(Icons::Icon icon, Color color) { return {Kind::Place, icon, color, 20}; }
/// Where a mission or a room is entered; hidden during a mission.
inline MinimapLook Marker(Icons::Icon icon, Color color) { return {Kind::Marker, icon, color, 22, true}; }
/// The end of a course.
inline MinimapLook Finish(Icons::Icon icon, Color color) { return {Kind::Gate, icon, color, 22, true}; }
/// A point of a course.
inline MinimapLook Gate(Color color) { return {Kind::Gate, "", color, 10}; }

}  // namespace MinimapLooks
