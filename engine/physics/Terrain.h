#pragma once

#include "engine/physics/Collider.h"

/// A height field with painted ground layers. It runs from its object's position along +x and +z.
struct TerrainData : Asset {
    Vec3 size{100, 10, 100};     ///< m
    int heightResolution = 0;    ///< samples along each side
    std::vector<float> heights;  ///< shares of size.y, a row for each z
    int splatWidth = 0, splatHeight = 0, layerCount = 0;
    std::vector<float> splatWeights;  ///< by z, then x, then layer

    /// 0 outside the map.
    float Weight(int x, int z, int layer) const;
    /// In metres, both in and out; the edge's height outside the field.
    float HeightAt(float x, float z) const;
    /// With normals, and texture coordinates from 0 to 1.
    Mesh ToMesh() const;
};

/// Makes a terrain solid.
class Terrain : public Collider {
    COMPONENT(Terrain, Collider)
public:
    const Shared<TerrainData>& Data() const { return data_; }
    void SetData(const Shared<TerrainData>& data) { Change(data_, data); }
    FIELDS(data_)

private:
    Bounds ShapeBounds() const override;
    std::unique_ptr<Shape> MakeShape(Vec3 scale) const override;

    Shared<TerrainData> data_;
};
