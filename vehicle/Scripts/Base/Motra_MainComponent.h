#pragma once

#include "engine/physics/Body.h"
#include "vehicle/Scripts/Base/Motra_GenericComponent.h"
#include "vehicle/Scripts/Base/Motra_Slot.h"

class Motra_AeroDynamics;
class Motra_Audio;
class Motra_Axle;
class Motra_Axles;
class Motra_Clutch;
class Motra_Customizer;
class Motra_Damage;
class Motra_Differential;
class Motra_Engine;
class Motra_Gearbox;
class Motra_Input;
class Motra_Lights;
class Motra_Lod;
class Motra_OtherAddons;
class Motra_Particles;
class Motra_Stability;
class Motra_WheelCollider;

/// The half of a vehicle's root that finds its modules. What a vehicle lacks reads as null. It works on templates too.
class Motra_MainComponent : public Motra_GenericComponent {
    COMPONENT(Motra_MainComponent, Motra_GenericComponent)
public:
    using AxleList = std::vector<Motra_Axle*>;

    Motra_Slot<Motra_Engine> Engine{*this};
    Motra_Slot<Motra_Clutch> Clutch{*this};
    Motra_Slot<Motra_Gearbox> Gearbox{*this};
    Motra_Slot<Motra_Axles> AxleManager{*this};
    Motra_Slot<Motra_AeroDynamics> AeroDynamics{*this};
    Motra_Slot<Motra_Input> Inputs{*this};
    Motra_Slot<Motra_Audio> Audio{*this};
    Motra_Slot<Motra_Lights> Lights{*this};
    Motra_Slot<Motra_Stability> Stability{*this};
    Motra_Slot<Motra_Damage> Damage{*this};
    Motra_Slot<Motra_Particles> Particles{*this};
    Motra_Slot<Motra_Customizer> Customizer{*this};
    Motra_Slot<Motra_Lod> LOD{*this};
    Motra_Slot<Motra_OtherAddons> OtherAddonsManager{*this};

    /// Every vehicle has a body on its root.
    Body& Rigid() const;
    /// Inactive ones too. Those that were destroyed have left the list.
    const std::vector<Ref<Motra_Differential>>& Differentials() const;
    const std::vector<Ref<Motra_WheelCollider>>& AllWheelColliders() const;
    void UpdateDifferentials() { differentials_.reset(); }
    /// How many differentials run and drive an axle.
    int ActiveDifferentials() const;

    /// By where their left wheels sit; null with fewer than two axles.
    Motra_Axle* FrontAxle() const { return OutermostAxle(1); }
    Motra_Axle* RearAxle() const { return OutermostAxle(-1); }
    /// Each of these is refilled by its next read.
    const AxleList& PoweredAxles() const;
    const AxleList& BrakedAxles() const;
    const AxleList& SteeredAxles() const;
    const AxleList& HandbrakedAxles() const;

    /// The middle of the vehicle's meshes, as they were when this was first asked.
    Vec3 CenterPosition();

protected:
    /// Introduces the vehicle to its modules, and then to its upgrade managers.
    void GetAllComponents();

private:
    Motra_Axle* OutermostAxle(float direction) const;
    const AxleList& Collect(AxleList& list, bool Motra_Axle::*flag) const;

    mutable Ref<Body> rigid_;
    mutable std::optional<std::vector<Ref<Motra_Differential>>> differentials_;
    mutable std::vector<Ref<Motra_WheelCollider>> allWheelColliders_;
    mutable AxleList poweredAxles_, brakedAxles_, steeredAxles_, handbrakedAxles_;
    Ref<SceneObject> centerPosition_;
};
