#pragma once

#include "engine/physics/Contacts.h"
#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

/// Something loose to knock about. It rests until it is hit, and wheels do not climb it.
class Motra_Prop : public Motra_GenericComponent, public ContactListener {
    COMPONENT(Motra_Prop, Motra_GenericComponent)
public:
    float destroyAfterCollision = 3;  ///< s after a hard hit; 0 for never

    FIELDS(destroyAfterCollision)

private:
    void OnCreate() override { IgnoreLayers(); }
    void OnEnable() override;
    void OnContactBegin(const Contact& contact) override;

    void IgnoreLayers();
};
