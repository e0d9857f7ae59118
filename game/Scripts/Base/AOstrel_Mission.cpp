/*
 * Switches a mission's two object lists in opposite directions, skipping empty entries; an object
 * in both follows the second.
 */
#include "game/Scripts/Base/AOstrel_Mission.h"

void AOstrel_Mission::SwitchObjects(bool running) const {
    for (SceneObject* object : gameobjectsToEnable)
        if (object) object->SetActive(running);
    for (SceneObject* object : gameobjectsToDisable)
        if (object) object->SetActive(!running);
}
