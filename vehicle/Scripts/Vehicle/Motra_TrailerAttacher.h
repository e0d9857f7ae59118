#pragma once

#include "engine/physics/Contacts.h"
#include "vehicle/Scripts/Base/Motra_Addon.h"

class BoxCollider;
class Motra_TrailerController;

/// One half of a hitch, on a vehicle or on a trailer. The trailer hooks on when the two triggers meet.
class Motra_TrailerAttacher : public Motra_Addon, public TriggerListener {
    COMPONENT(Motra_TrailerAttacher, Motra_Addon)
public:
    Ref<BoxCollider> trigger;
    Ref<Motra_TrailerController> attachedTrailer;  ///< on a vehicle's half: what it tows

    /// The trailer that this half is part of, if any.
    Motra_TrailerController* Trailer() const;

    /// For builders: the trigger.
    void ApplyDefaults();

    FIELDS(trigger, attachedTrailer)

private:
    bool NeedsVehicle() const override { return false; }
    void FileIntoHub(Motra_OtherAddons& hub) override { hub.TrailAttacher.Set(this); }
    void OnTriggerEnter(Collider& other) override;
};
