#pragma once

#include "content/cars/CarMeshes.h"

/// Makes the meshes of a model from its table.
class CarSculptor {
public:
    static CarMeshes Sculpt(const CarShape& shape);

private:
    explicit CarSculptor(const CarShape& shape);

    // The right half's surface
    void ApplyPatch(const CarShape::Patch& patch, Vec2 shift);
    void OpenArch(float z);
    void OpenCockpit();
    void SeparatePanels();
    void SeparatePanel(CarPart panel, const CarRegion& region, Vec3 hinge);
    void EmitSkin();
    void BuildParts();

    // Fittings
    void AddArch(float z);
    void AddChassis();
    void AddVisor();
    void AddMirror();
    void AddHandles();
    void AddExhausts();
    void AddBlocks(bool central);
    void AddPlate(float y, Vec3 side);
    void AddWords();

    // Interior
    void AddInterior();
    void AddDashboard(MeshBuilder& builder);
    void AddLining(MeshBuilder& builder) const;

    // Measurements
    void PlaceAnchors();
    void PlaceDecals();
    void MeasureHull();

    /// The builder of a part, set to a finish. A traffic model's panels are part of its shell.
    MeshBuilder& Pen(CarPart part, CarFinish finish);
    /// The panel that carries a fitting at the front or the back.
    CarPart PanelAt(Vec3 point) const;
    Vec3 TopAt(float x, float z) const { return bare_.Probe({x, 0, z}, kUp).position; }
    float ArchRadius() const { return shape_.wheelRadius + shape_.archGap; }
    float ArchInnerX() const { return shape_.track / 2 - shape_.wheelWidth / 2 - 0.14f; }
    float DashboardZ() const { return shape_.seat + 0.72f; }
    float CockpitBackZ() const { return std::max(shape_.seat - 1.2f, shape_.rail[shape_.rearWindow[1]].x); }

    const CarShape& shape_;
    const CarLoft loft_;
    const CarSkin bare_;          ///< before anything was cut, to place things on
    const Vec3 cowl_, cabinEnd_;  ///< where the centre line of the cabin meets the deck
    CarSkin skin_;
    std::array<MeshBuilder, kCarParts> builders_;
    MeshBuilder leftDoor_;  ///< still on the right, but with its words the other way round
    CarMeshes result_;
};
