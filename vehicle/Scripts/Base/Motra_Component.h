#pragma once

#include "vehicle/Scripts/Base/Motra_GenericComponent.h"
#include "vehicle/Scripts/Interface/IMotra_Component.h"

/// A module of a vehicle, on an object somewhere below its root. A module that overrides the creation, enable or
/// disable hook calls the base's first.
class Motra_Component : public Motra_GenericComponent, public IMotra_Component {
    COMPONENT(Motra_Component, Motra_GenericComponent)
public:
    /// The vehicle above. Finding it for the first time registers this module with it.
    Motra_CarController* CarController() const;
    /// Lends this module to a vehicle that it is no part of, as a trailer does its lights; null takes it back.
    void SetCarController(Motra_CarController* car);
    void Initialize(Motra_CarController* connectedCarController) override { Register(connectedCarController); }
    /// Resets what changes while driving. It runs whenever the module is enabled or disabled.
    virtual void Reload() {}

protected:
    void OnCreate() override;
    void OnEnable() override { Reload(); }
    void OnDisable() override { Reload(); }

    /// For hooks: a module that needs a vehicle does not run without one.
    Motra_CarController& Car() const;
    /// Puts this module into its slot or list. It may run more than once, and before the creation hook.
    virtual void FileInto(Motra_CarController& /*car*/) {}
    /// False for a module that also serves trailers and scenery.
    virtual bool NeedsVehicle() const { return true; }

private:
    void Register(Motra_CarController* car);

    Ref<Motra_CarController> carController_;
};
