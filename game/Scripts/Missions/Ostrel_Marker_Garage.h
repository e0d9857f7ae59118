#pragma once

#include "engine/physics/Contacts.h"
#include "game/Scripts/Base/AOstrel_Component.h"

class Ostrel_Player;

/// Returns to the main menu once the local player has stood in its trigger for a few seconds.
class Ostrel_Marker_Garage : public AOstrel_Component, public TriggerListener {
    COMPONENT(Ostrel_Marker_Garage, AOstrel_Component)
public:
    Ref<Ostrel_Player> targetPlayer;
    Ref<SceneObject> UI;  ///< a sign, kept facing the screen

    FIELDS(targetPlayer, UI)

private:
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsTarget(const Collider& collider) const;
};
