/*
 * Builds indexed triangles and trims them on the CPU. Cut is the basis of the other cuts: it
 * rewrites the index list and adds vertices where edges cross the line, but leaves unused vertices
 * in place. Soft and sector cuts work on copies of the sketch, cut each differently, and join the
 * pieces with Append.
 */
#include "engine/ui/Sketch.h"

namespace {

Sketch::Vertex Between(const Sketch::Vertex& a, const Sketch::Vertex& b, float t) {
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t),
            Pixel::From(Lerp(a.color.ToColor(), b.color.ToColor(), t))};
}

// Clockwise from up: 90 degrees gives (1, 0).
Vec2 Bearing(float degrees) { return {std::sin(degrees * kDegToRad), std::cos(degrees * kDegToRad)}; }

}  // namespace

void Sketch::Clear() {
    vertices.clear();
    indices.clear();
}

void Sketch::AddQuad(const Rect& rect, const Rect& uv, Color color) {
    for (const Vec2& corner : {Anchor::BottomLeft, Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight})
        vertices.push_back({rect.At(corner), uv.At(corner), Pixel::From(color)});
    AddFan(Count() - 4, 4);
}

void Sketch::AddFan(uint32_t first, uint32_t count) {
    for (uint32_t i = 2; i < count; ++i) indices.insert(indices.end(), {first, first + i - 1, first + i});
}

void Sketch::AddBand(uint32_t one, uint32_t other, uint32_t count) {
    // `last` starts at the final vertex, so the first quad closes the ring. Vertices with the same
    // place in the two loops must lie opposite each other.
    for (uint32_t i = 0, last = count - 1; i < count; last = i++)
        indices.insert(indices.end(), {one + last, one + i, other + i, one + last, other + i, other + last});
}

void Sketch::Cut(Vec2 point, Vec2 inward) {
    const auto depthOf = [&](const Vertex& vertex) { return glm::dot(vertex.position - point, inward); };
    // Spares a sketch that lies wholly inside from being split or rewritten.
    if (std::ranges::all_of(vertices, [&](const Vertex& vertex) { return depthOf(vertex) >= 0; })) return;

    // Kept triangles move to the front; the second halves of split ones go behind the originals.
    const size_t originals = indices.size();
    size_t kept = 0;
    for (size_t triangle = 0; triangle < originals; triangle += 3) {
        // A line leaves a triangle with at most four corners: two kept and two crossings.
        uint32_t loop[4], corners = 0;
        for (size_t i = 0; i < 3; ++i) {
            const uint32_t from = indices[triangle + i], to = indices[triangle + (i + 1) % 3];
            const float fromDepth = depthOf(vertices[from]), toDepth = depthOf(vertices[to]);
            if (fromDepth > 0) loop[corners++] = from;
            if ((fromDepth > 0) == (toDepth > 0)) continue;
            loop[corners++] = Count();
            // The signs differ here, so the divisor is not zero. Depths of 3 and -1 put the new
            // vertex 0.75 of the way along.
            vertices.push_back(Between(vertices[from], vertices[to], fromDepth / (fromDepth - toDepth)));
        }
        // `kept` never passes the triangle being read, so nothing unread is overwritten.
        if (corners >= 3) kept = std::copy_n(loop, 3, indices.begin() + kept) - indices.begin();
        if (corners == 4) indices.insert(indices.end(), {loop[0], loop[2], loop[3]});
    }
    // Closes the gap between the kept triangles and the appended halves.
    indices.erase(indices.begin() + kept, indices.begin() + originals);
}

void Sketch::CutTo(const Rect& rect) {
    Cut(rect.min, {1, 0});
    Cut(rect.min, {0, 1});
    Cut(rect.max, {-1, 0});
    Cut(rect.max, {0, -1});
}

void Sketch::CutSoftly(Vec2 point, Vec2 inward, float blur) {
    const Vec2 solidFrom = point + inward * blur / 2.f;
    // Copied before this sketch is cut, since the fading strip lies outside what remains here.
    Sketch edge = *this;
    edge.Cut(point - inward * blur / 2.f, inward);
    edge.Cut(solidFrom, -inward);
    for (Vertex& vertex : edge.vertices)
        vertex.color.a *= Clamp01(0.5f + glm::dot(vertex.position - point, inward) / blur);
    Cut(solidFrom, inward);
    Append(edge);
}

void Sketch::CutToSector(Vec2 center, float from, float to, float blur) {
    if (to - from >= 360) return;
    // In two halves, since a sector of more than half a turn is not convex.
    const Vec2 onwards = Bearing((from + to) / 2 + 90);
    Sketch second = *this;
    Cut(center, -onwards);
    CutSoftly(center, Bearing(from + 90), blur);
    second.Cut(center, onwards);
    second.CutSoftly(center, Bearing(to - 90), blur);
    Append(second);
}

/// By index, so as to leave out the vertices that cutting has orphaned.
void Sketch::Append(const Sketch& other) {
    // `other` must not be this sketch, whose lists grow during the loop.
    for (const uint32_t index : other.indices) {
        indices.push_back(Count());
        vertices.push_back(other.vertices[index]);
    }
}

void Sketch::AppendTo(std::vector<Vertex>& toVertices, std::vector<uint32_t>& toIndices) const {
    // Indices count from the start of the target: after 8 vertices, index 2 becomes 10.
    const auto base = static_cast<uint32_t>(toVertices.size());
    toVertices.insert(toVertices.end(), vertices.begin(), vertices.end());
    const size_t first = toIndices.size();
    toIndices.resize(first + indices.size());
    std::ranges::transform(indices, toIndices.begin() + first, [base](uint32_t index) { return base + index; });
}
