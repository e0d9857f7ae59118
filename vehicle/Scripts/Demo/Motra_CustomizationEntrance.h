/*
 * Filters what enters a trigger and passes on to Admit only the active player vehicle that has a
 * customizer; derived classes decide what happens then.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "vehicle/Scripts/Manager/Motra_SceneManager.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Customizer.h"

/// A trigger that admits the player's own vehicle, if that can be customized.
class Motra_CustomizationEntrance : public Motra_GenericComponent, public TriggerListener {
    COMPONENT(Motra_CustomizationEntrance, Motra_GenericComponent)

    virtual void Admit(Motra_CarController& car) = 0;

    void OnTriggerEnter(Collider& other) override {
        // The collider may belong to a part below the vehicle's root.
        auto* car = other.Object().GetInParents<Motra_CarController>();
        // The null check comes first, since without a player vehicle a stray object would
        // otherwise match it.
        if (car && car == MotraSceneManager().activePlayerVehicle && car->Customizer()) Admit(*car);
    }
};
