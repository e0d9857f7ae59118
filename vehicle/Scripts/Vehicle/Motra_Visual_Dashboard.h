#pragma once

#include "engine/render/Light.h"
#include "vehicle/Scripts/Base/Motra_Addon.h"

class Label;

/// Moves the cabin's steering wheel and needles, and lights it with the low beams.
class Motra_Visual_Dashboard : public Motra_Addon {
    COMPONENT(Motra_Visual_Dashboard, Motra_Addon)
public:
    enum class SteeringWheelRotateAround { XAxis, YAxis, ZAxis };

    struct RPMDial {
        enum class RotateAround { X, Y, Z };

        Ref<SceneObject> dial;
        float multiplier = 0.05f;  ///< degrees for each unit of the value
        RotateAround rotateAround = RotateAround::Z;
        Quat dialOrgRotation;
        Ref<Label> text;  ///< shows the value, if there is one

        void Init();
        void Update(float value) const;

        FIELDS(dial, multiplier, rotateAround, dialOrgRotation, text)
    };
    struct InteriorLight {
        Ref<Light> lightSource;
        float intensity = 1;
        Light::Importance renderMode = Light::Importance::Auto;

        void Init() const;
        void Update(bool state) const;

        FIELDS(lightSource, intensity, renderMode)
    };

    Ref<SceneObject> steeringWheel;
    std::optional<Quat> orgSteeringWheelRot;
    SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::ZAxis;
    float steeringAngleMultiplier = 3;  ///< on the road wheels' angle
    float steeringAngleSmoother = 5;    ///< higher follows faster
    RPMDial rPMDial, speedDial;
    std::vector<InteriorLight> interiorLights;

    /// For builders: a light that was given no intensity gets 1.
    void ApplyDefaults();

    FIELDS(steeringWheel, orgSteeringWheelRot, steeringWheelRotateAround, steeringAngleMultiplier,
           steeringAngleSmoother, rPMDial, speedDial, interiorLights)

private:
    void FileIntoHub(Motra_OtherAddons& hub) override { hub.Dashboard.Set(this); }
    void OnFirstFrame() override;
    void OnFrame() override;
    void SteeringWheel();
    void Dials();
    void Lights();
};
