#pragma once

#include <deque>

#include "vehicle/Scripts/Base/Motra_Component.h"
#include "vehicle/Scripts/Others/Motra_Octree.h"

class MeshRenderer;
class Motra_DetachablePart;
class Motra_Light;
class Motra_WheelCollider;
struct Contact;
struct Mesh;

/// Dents the body, shifts the wheels and weakens the parts and lights around a hit, and undoes it all on request.
/// Damage is worked out in the physics step, as data, and reaches the meshes and wheels in a frame.
class Motra_Damage : public Motra_Component {
    COMPONENT(Motra_Damage, Motra_Component)
public:
    struct OriginalMeshVerts {
        std::vector<Vec3> meshVerts;  ///< in the mesh's own space
        FIELDS(meshVerts)
    };
    struct OriginalWheelPos {
        Vec3 wheelPosition;  ///< local
        Quat wheelRotation;
        FIELDS(wheelPosition, wheelRotation)
    };
    /// What is stored of a damaged vehicle.
    struct DamageData {
        /// A std::vector of bools cannot be a field, since its items have no addresses.
        struct Flags : std::deque<bool> {
            friend ValueType Describe(Flags*) {
                return FieldTypes::DescribeList<Flags>([](void* flags, size_t size) {
                    static_cast<Flags*>(flags)->assign(size, false);
                    return true;
                });
            }
        };

        std::vector<OriginalMeshVerts> originalMeshData, damagedMeshData;
        std::vector<OriginalWheelPos> originalWheelData, damagedWheelData;
        Flags lightData;  ///< which lights are broken

        void Initialize(const Motra_Damage& damageComponent);
        /// Takes what both have: a record of another size leaves the rest of the vehicle as it is.
        void ApplyTo(Motra_Damage& damageComponent) const;

        FIELDS(originalMeshData, damagedMeshData, originalWheelData, damagedWheelData, lightData)
    };

    std::string saveName;  ///< the stored state's key starts with it

    std::vector<Ref<MeshRenderer>> meshFilters;
    std::vector<Ref<Motra_Light>> lights;
    std::vector<Ref<Motra_DetachablePart>> parts;
    std::vector<Ref<Motra_WheelCollider>> wheels;
    bool automaticInstallation = true;  ///< the first frame fills those four lists
    bool processInactiveGameobjects = false;

    LayerMask damageFilter = LayerMask::All();
    float minimumCollisionImpulse = 0.5f;  ///< as a damage strength, which is 1 for 7500 N s
    float spawnDamageCooldown = 1;         ///< s without damage after being enabled
    float maximumDamage = 0.75f;  ///< m that a vertex can move, and a wheel before it falls off; 0 for no limit
    float minimumVertDistanceForDamagedMesh = 0.002f;  ///< m; a mesh that would move less is not written again

    /// Radii are in m around the contact.
    bool meshDeformation = true, recalculateNormals = false;
    float deformationRadius = 0.75f, deformationMultiplier = 1;
    bool wheelDamage = true, wheelDetachment = true;
    float wheelDamageRadius = 2, wheelDamageMultiplier = 1;
    bool lightDamage = true;
    float lightDamageRadius = 0.75f, lightDamageMultiplier = 1;
    bool partDamage = true;
    float partDamageRadius = 1, partDamageMultiplier = 1;

    bool repairNow = false;  ///< asks for a repair in the next frame, which happens only while `repaired` is false
    bool repaired = true;    ///< no damage since the last repair
    bool deformingNow = false, deformed = false;  ///< the latest damage waits to be shown; has been shown

    bool initialized = false;
    double cooldownEndTime = 0;
    Vec3 contactPoint;  ///< of the last damaging collision
    /// One entry for each of `meshFilters`, and for each of the vehicle's wheels.
    std::vector<OriginalMeshVerts> originalMeshData, damagedMeshData;
    std::vector<OriginalWheelPos> originalWheelData, damagedWheelData;

    /// For a contact that begins.
    void OnCollision(const Contact& collision);
    /// Notes damage that was done from outside, and drops a pending repair.
    void MarkDamaged();
    void Reload() override;

    /// These carry out a pending repair or show pending damage. The raw ones finish at once; the others leave the
    /// meshes to a worker task.
    void CheckRepair();
    void CheckRepairRaw();
    void CheckDamage();
    void CheckDamageRaw();

    /// The state in the preference store.
    void Save();
    void Load();
    void Delete();

    FIELDS(saveName, meshFilters, lights, parts, wheels, automaticInstallation, processInactiveGameobjects,
           damageFilter, minimumCollisionImpulse, spawnDamageCooldown, maximumDamage, minimumVertDistanceForDamagedMesh,
           meshDeformation, recalculateNormals, deformationRadius, deformationMultiplier, wheelDamage, wheelDetachment,
           wheelDamageRadius, wheelDamageMultiplier, lightDamage, lightDamageRadius, lightDamageMultiplier, partDamage,
           partDamageRadius, partDamageMultiplier, repairNow, repaired, deformingNow, deformed, initialized,
           cooldownEndTime, contactPoint, originalMeshData, damagedMeshData, originalWheelData, damagedWheelData,
           intactMeshes_, damageExists_)

private:
    struct Reshaping;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
    void FileInto(Motra_CarController& car) override;

    void FindDamageables();
    void CheckMeshData();
    void CheckWheelData();

    void DamageMesh(float impulse);
    Vec3 NearestVertexWithOctree(size_t meshIndex, Vec3 point);
    void Dent(size_t meshIndex, Vec3 center, Vec3 push);
    void DamageWheel(float impulse);
    void DamagePart(float impulse);
    void DamageLight(float impulse);

    bool BeginRepair();
    bool BeginDamagePass();
    void PlaceWheels();
    std::vector<Reshaping> PendingReshapings() const;
    void WriteMeshes();
    Routine WriteMeshesOnWorker();
    void Show(const std::vector<Reshaping>& reshapings);

    std::vector<Shared<Mesh>> intactMeshes_;  ///< shared with other vehicles, and never edited
    std::vector<std::optional<Motra_Octree>> octrees_;
    RoutineHandle workerPass_;
    bool damageExists_ = false;  ///< as `!repaired`, but nobody outside writes it, and it waits for the meshes
};
