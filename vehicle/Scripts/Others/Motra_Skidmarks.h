#pragma once

#include "engine/scene/Mesh.h"
#include "vehicle/Scripts/Base/Motra_GenericComponent.h"

/// The tyre marks on one kind of ground: a ring of sections, drawn by the object's `MeshRenderer` as a quad from each
/// to the one before it on its trail.
class Motra_Skidmarks : public Motra_GenericComponent {
    COMPONENT(Motra_Skidmarks, Motra_GenericComponent)
public:
    static constexpr int kNoMark = -1;

    struct MarkSection {
        Vec3 pos, normal;
        Vec3 posl, posr;  ///< the edges; a trail's first section gets them with its second
        float intensity = 0;
        int lastIndex = kNoMark;
    };

    int maxMarks = 1024;         ///< read once, on creation
    float groundOffset = 0.02f;  ///< m
    float minDistance = 0.04f;   ///< between two sections, m²
    int numMarks = 0;            ///< laid since the last cleaning
    bool updated = false;        ///< the mesh lags behind the ring
    bool asyncDrawing = false;   ///< a worker is building it

    /// Gives the `lastIndex` with which the trail goes on; `kNoMark` starts a new one.
    int AddSkidMark(Vec3 pos, Vec3 normal, float intensity, float width, int lastIndex);
    void Clean();

    FIELDS(maxMarks, groundOffset, minDistance, numMarks, updated, asyncDrawing)

private:
    void OnCreate() override;
    void OnEnable() override { StopDrawing(); }
    void OnDisable() override { StopDrawing(); }
    void OnLateFrame() override;

    MarkSection& At(int index) { return skidmarks_[index % skidmarks_.size()]; }
    Routine DrawOnWorker();
    void StopDrawing();
    void Show(Mesh built);

    std::vector<MarkSection> skidmarks_;
    Shared<Mesh> mesh_;
    RoutineHandle drawing_;
};
