#pragma once

#include "engine/scene/Template.h"
#include "vehicle/Scripts/Base/Motra_Component.h"

class Motra_WheelCollider;
class Motra_WheelSlipParticles;
class ParticleEmitter;
struct Contact;

/// Sparks from crashes, scrapes and bare rims, and what skidding tyres throw up. Every emitter is made in the first
/// frame, and only switched afterwards.
class Motra_Particles : public Motra_Component {
    COMPONENT(Motra_Particles, Motra_Component)
public:
    using Emitters = std::vector<Ref<ParticleEmitter>>;

    struct WheelParticles {
        Ref<Motra_WheelCollider> wheelCollider;
        std::vector<Ref<Motra_WheelSlipParticles>> allWheelParticles;  ///< by ground; null for one without any
        bool emitting = false;

        /// A hot tyre (°C) gives more.
        void EnableParticleByIndex(int index, float volume, float temperature);
        void DisableParticles();

        FIELDS(wheelCollider, allWheelParticles, emitting)
    };

    Shared<Template> contactSparklePrefab, scratchSparklePrefab, wheelSparklePrefab;
    LayerMask collisionFilter = LayerMask::All();  ///< what makes sparks when it is scraped
    Emitters contactSparkeList, scratchSparkeList, wheelSparkleList;
    std::vector<WheelParticles> wheelParticles;
    int maximumContactSparkle = 5;  ///< the size of the first two lists

    void OnCollision(const Contact& collision);
    void OnCollisionStay(const Contact& collision);
    void OnCollisionExit(const Contact& collision);
    /// For builders: the settings' templates.
    void ApplyDefaults();

    FIELDS(contactSparklePrefab, scratchSparklePrefab, wheelSparklePrefab, collisionFilter, contactSparkeList,
           scratchSparkeList, wheelSparkleList, wheelParticles, maximumContactSparkle)

private:
    void FileInto(Motra_CarController& car) override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

    void FillPool(Emitters& pool, const Shared<Template>& prefab);
    void CreateRimSparks();
    void CreateGroundParticles();
    void RimSparks();
    void GroundParticles();
};
