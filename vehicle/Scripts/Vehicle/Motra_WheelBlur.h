#pragma once

#include "engine/render/MeshRenderer.h"
#include "vehicle/Scripts/Base/Motra_Addon.h"

class Motra_WheelCollider;

/// Lays a disc of smeared spokes over each wheel, and fades it in as the wheel speeds up. The discs are copies of the
/// settings' `wheelBlur`, whose renderer is on a child and faces along its y.
class Motra_WheelBlur : public Motra_Addon {
    COMPONENT(Motra_WheelBlur, Motra_Addon)
public:
    struct Wheel {
        Ref<MeshRenderer> blurredWheel;
        Ref<Motra_WheelCollider> wheelCollider;
        float wheelRPM = 0;  ///< how far the disc has spun
        FIELDS(blurredWheel, wheelCollider, wheelRPM)
    };

    std::vector<Wheel> wheelBlurRenderers;
    Shared<Material> targetMaterial;  ///< in place of the template's
    Vec3 offset{0.1f, 0, 0};          ///< m outwards from the middle of the wheel
    float scale = 0.06f;
    float rotationSpeed = 0.25f;
    std::vector<float> blurIntensity;  ///< by wheel; 1 at 2000 rpm
    float smoothness = 20;             ///< higher fades faster

    void CreateRenderers();
    void DestroyRenderers();
    void Reload() override;
    /// For builders: puts the discs at the middle of the wheels' meshes.
    void Toggle();

    FIELDS(wheelBlurRenderers, targetMaterial, offset, scale, rotationSpeed, blurIntensity, smoothness)

private:
    void FileIntoHub(Motra_OtherAddons& hub) override { hub.WheelBlur.Set(this); }
    void OnFirstFrame() override { CreateRenderers(); }
    void OnLateFrame() override;
    void Spin(Wheel& wheel, float& blur);
    void Place(const Wheel& wheel, Vec3 hub);
};
