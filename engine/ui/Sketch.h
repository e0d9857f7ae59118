#pragma once

#include "engine/render/Overlay.h"
#include "engine/ui/Rect.h"

/// Flat triangles that can be cut along straight lines. Clipping and filling are done by cutting, so that they
/// cost no draw call.
struct Sketch {
    using Vertex = Overlay::Vertex;

    void Clear();
    uint32_t Count() const { return static_cast<uint32_t>(vertices.size()); }
    void AddQuad(const Rect& rect, const Rect& uv, Color color);
    /// Fills the convex loop of `count` vertices from `first`.
    void AddFan(uint32_t first, uint32_t count);
    /// Joins two loops of `count` vertices each.
    void AddBand(uint32_t one, uint32_t other, uint32_t count);

    /// Keeps the side of the line through `point` that `inward` points to.
    void Cut(Vec2 point, Vec2 inward);
    /// The same with an edge that fades over `blur`. `inward` is a unit long.
    void CutSoftly(Vec2 point, Vec2 inward, float blur);
    void CutTo(const Rect& rect);
    /// Keeps the sector that runs clockwise from one bearing to a greater one; in degrees, 0 is up.
    void CutToSector(Vec2 center, float from, float to, float blur);

    void Append(const Sketch& other);
    void AppendTo(std::vector<Vertex>& toVertices, std::vector<uint32_t>& toIndices) const;

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
};
