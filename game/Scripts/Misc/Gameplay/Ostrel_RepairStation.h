#pragma once

#include "engine/physics/Contacts.h"
#include "game/Scripts/Base/AOstrel_Component.h"

/// Mends the local player's car when it drives into the trigger.
class Ostrel_RepairStation : public AOstrel_Component, public TriggerListener {
    COMPONENT(Ostrel_RepairStation, AOstrel_Component)
public:
    Ref<SceneObject> UI;  ///< a sign, kept facing the screen

    FIELDS(UI)

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
