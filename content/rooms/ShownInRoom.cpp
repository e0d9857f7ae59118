/*
 * Hides a widget and has a component on its parent switch it with the player's being in a room.
 */
#include "content/rooms/ShownInRoom.h"

#include "engine/scene/SceneObject.h"
#include "game/Scripts/Ostrel.h"

void ShownInRoom::Apply(SceneObject& widget) {
    widget.SetActive(false);
    widget.Parent()->Add<ShownInRoom>().target = &widget;
}

void ShownInRoom::OnFrame() {
    if (target) target->SetActive(Ostrel::IsMultiplayer());
}
