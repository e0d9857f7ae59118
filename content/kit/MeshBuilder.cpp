/*
 * Collects triangles in a flat list and turns them into an indexed mesh at the end. Shapes are
 * split into triangles, which get a normal and texture coordinates in the shape's own space;
 * AddFace then applies the current transform. Faces in the list are therefore final, and later
 * changes to the transform, colour or section do not reach them. Curved shapes note the length of
 * the list before they start and smooth only what they added. Build sorts by section and merges
 * equal vertices without changing the builder.
 */
#include "content/kit/MeshBuilder.h"

#include <cstring>
#include <glm/gtc/matrix_transform.hpp>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace {

// Corners are matched in cells of 0.2 mm.
constexpr float kWeldsPerMetre = 5000;

/// Hashes and compares a record without padding by its bytes.
struct ByBytes {
    template <class T>
    size_t operator()(const T& value) const {
        return std::hash<std::string_view>()({reinterpret_cast<const char*>(&value), sizeof value});
    }
    // By bytes 0 and -0 differ, so vertices that differ only in that are stored separately.
    template <class T>
    bool operator()(const T& a, const T& b) const {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
};

// Leaves a zero vector as it is, where normalizing would divide by zero.
Vec3 Direction(Vec3 v) { return LengthSquared(v) > 0 ? glm::normalize(v) : v; }

/// Upright and unmirrored on walls; (x, z) on floors.
Vec2 ProjectedUv(Vec3 point, Vec3 normal) {
    const Vec3 size = glm::abs(normal);
    // On a tie the floor wins, so a slope of exactly 45 degrees is mapped from above.
    if (size.y >= size.x && size.y >= size.z) return {point.x, point.z};
    return {size.x > size.z ? point.z * Sign(normal.x) : -point.x * Sign(normal.z), point.y};
}

// Twice the polygon's area, along its normal. Triangles of the fan that lie outside a concave
// outline count negative and cancel out, so any corner can be the first.
Vec3 AreaNormal(const MeshBuilder::Points& corners) {
    Vec3 sum(0);
    for (size_t i = 2; i < corners.size(); ++i) sum += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    return sum;
}

// An ear is a convex corner whose triangle holds no other corner, not even on its edge. Corners at
// the same place as a, b or c are let through, so an outline may touch itself there.
bool IsEar(Vec3 a, Vec3 b, Vec3 c, Vec3 normal, const MeshBuilder::Points& corners) {
    const auto turn = [&](Vec3 from, Vec3 to, Vec3 point) { return Dot(Cross(to - from, point - from), normal); };
    return turn(a, b, c) > 0 && std::ranges::none_of(corners, [&](Vec3 p) {
               return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
           });
}

}  // namespace

// `outer_` is set before the body changes the transform. The local matrix goes on the right, so it
// acts on points first. Nested scopes must end in reverse order.
MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& local) : builder_(builder), outer_(builder.transform) {
    builder.transform *= local;
}

// Scales first, then rotates, then moves: at (5, 0, 0) with a scale of 2, the point (1, 0, 0)
// lands on (7, 0, 0).
MeshBuilder::Scope MeshBuilder::At(Vec3 position, Quat rotation, Vec3 scale) {
    return {*this, glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale)};
}

// Takes the vertices as they are; the check for empty triangles is in the overload for plain
// points.
void MeshBuilder::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) { AddFace({{a, b, c}, section}); }

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void MeshBuilder::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvMin, Vec2 uvMax) {
    // The cross product of the diagonals gives one normal for both halves, even if the corners are
    // not quite in a plane.
    const Vec3 normal = Direction(Cross(c - a, d - b));
    const Vertex first{a, normal, uvMin, color}, opposite{c, normal, uvMax, color};
    Triangle(first, {b, normal, {uvMin.x, uvMax.y}, color}, opposite);
    Triangle(first, opposite, {d, normal, {uvMax.x, uvMin.y}, color});
}

// Clips ears until fewer than three corners are left. After a cut `at` stays, as the next corner
// has moved into its place. A doubled corner is cut as well; its triangle has no area and is
// dropped. `misses` counts corners tried since the last cut, so a full round without an ear ends
// the loop instead of running forever.
void MeshBuilder::Polygon(const Points& corners) {
    const Vec3 normal = AreaNormal(corners);
    Points left = corners;
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at %= left.size()) {
        const Vec3 a = left[(at + left.size() - 1) % left.size()], b = left[at], c = left[(at + 1) % left.size()];
        if (a == b || IsEar(a, b, c, normal, left)) {
            Triangle(a, b, c);
            left.erase(left.begin() + at);
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
}

void MeshBuilder::Floor(const Outline& outline, float height) {
    Points corners;
    for (Vec2 point : outline) corners.push_back({point.x, height, point.y});
    if (AreaNormal(corners).y < 0) std::ranges::reverse(corners);
    Polygon(corners);
}

void MeshBuilder::Grid(const std::vector<Points>& rows) {
    const size_t first = faces_.size();
    AddGrid(rows);
    SmoothFrom(first);
}

// `other` must be a different builder, because the loop walks its list while AddFace extends this
// one. Its faces already include its own transform, and get the current one on top.
void MeshBuilder::Append(const MeshBuilder& other) {
    for (Face face : other.faces_) {
        face.section += section;
        for (Vertex& corner : face.corners) corner.color = corner.color * color;
        AddFace(face);
    }
}

void MeshBuilder::Append(const Mesh& mesh) {
    const auto vertex = [&](size_t index) {
        const uint32_t i = mesh.indices[index];
        return Vertex{mesh.positions[i], mesh.normals.empty() ? kUp : mesh.normals[i],
                      mesh.uvs.empty() ? Vec2(0) : mesh.uvs[i], mesh.colors.empty() ? color : mesh.colors[i] * color};
    };
    // Sections must be in order of their first index. The inner loop passes over empty ones: with
    // first indices 0, 6 and 6, index 6 goes straight to part 2.
    int part = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        while (part + 1 < std::ssize(mesh.sections) && i >= mesh.sections[part + 1].firstIndex) ++part;
        AddFace({{vertex(i), vertex(i + 1), vertex(i + 2)}, section + part});
    }
}

// Works on finished faces and ignores the current transform. The end is fixed beforehand because
// the list grows, and two corners are swapped because a reflection would turn the face inside out.
void MeshBuilder::MirrorX(size_t firstFace) {
    for (size_t i = firstFace, end = faces_.size(); i < end; ++i) {
        Face face = faces_[i];
        std::swap(face.corners[1], face.corners[2]);
        for (Vertex& corner : face.corners) {
            corner.position.x = -corner.position.x;
            corner.normal.x = -corner.normal.x;
        }
        faces_.push_back(face);
    }
}

// Runs once for each corner of each face, so a point shared by several faces is visited several
// times and has to come out the same each time. Normals are not recomputed after a move.
void MeshBuilder::EditVertices(const std::function<void(Vertex&)>& edit, size_t firstFace) {
    for (size_t i = firstFace; i < faces_.size(); ++i)
        for (Vertex& corner : faces_[i].corners) edit(corner);
}

Shared<Mesh> MeshBuilder::Build() const {
    std::vector<uint32_t> order(faces_.size());
    std::iota(order.begin(), order.end(), 0);
    // Puts each section into one unbroken run of indices; within it, faces keep the order in which
    // they were added.
    std::ranges::stable_sort(order, {}, [&](uint32_t i) { return faces_[i].section; });

    auto mesh = std::make_shared<Mesh>();
    std::unordered_map<Vertex, uint32_t, ByBytes, ByBytes> known(faces_.size() * 2);
    for (uint32_t i : order) {
        // Also opens the sections that were skipped: with faces in 0 and 2 only, section 1 gets a
        // count of 0.
        while (std::ssize(mesh->sections) <= faces_[i].section)
            mesh->sections.push_back({static_cast<uint32_t>(mesh->indices.size()), 0});
        mesh->sections.back().indexCount += 3;
        for (const Vertex& corner : faces_[i].corners) {
            // The size is taken before the insertion, so a new vertex gets the index at which it
            // is about to be appended to the lists below.
            const auto [entry, isNew] = known.try_emplace(corner, static_cast<uint32_t>(known.size()));
            mesh->indices.push_back(entry->second);
            if (!isNew) continue;
            mesh->positions.push_back(corner.position);
            mesh->normals.push_back(corner.normal);
            mesh->uvs.push_back(corner.uv);
            mesh->colors.push_back(corner.color);
        }
    }
    return mesh;
}

void MeshBuilder::AddFace(Face face) {
    const glm::mat3 basis(transform);
    // Normals need this matrix rather than the transform itself when the scale is uneven. Under a
    // scale of (2, 1, 1) the normal (1, 1, 0) becomes (1, 2, 0), which is still square to the
    // stretched surface.
    const glm::mat3 cofactors(Cross(basis[1], basis[2]), Cross(basis[2], basis[0]), Cross(basis[0], basis[1]));
    // Negative if the transform mirrors. The normals then need their sign turned back, and the
    // corners their order.
    const float handedness = Sign(Dot(basis[0], cofactors[0]));
    for (Vertex& corner : face.corners) {
        corner.position = Vec3(transform * Vec4(corner.position, 1));
        corner.normal = Direction(cofactors * corner.normal) * handedness;
    }
    if (handedness < 0) std::swap(face.corners[1], face.corners[2]);
    faces_.push_back(face);
}

void MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c) {
    // Its length is twice the area. Dropping empty triangles here lets the other shapes pass
    // coinciding corners, as at the tip of a cone.
    const Vec3 area = Cross(b - a, c - a);
    // With fused multiply-add, as on ARM, the cross product of a vector with itself is not quite zero.
    if (b == c || LengthSquared(area) < 1e-16f) return;
    const Vec3 normal = glm::normalize(area);
    const auto vertex = [&](Vec3 point) { return Vertex{point, normal, ProjectedUv(point, normal) * uvScale, color}; };
    Triangle(vertex(a), vertex(b), vertex(c));
}

// Rows must be of equal length, as one index serves both. Where two neighbouring points coincide,
// only one triangle of the quad remains.
void MeshBuilder::AddGrid(const std::vector<Points>& rows) {
    for (size_t row = 1; row < rows.size(); ++row)
        for (size_t i = 1; i < rows[row].size(); ++i)
            Quad(rows[row - 1][i - 1], rows[row - 1][i], rows[row][i], rows[row][i - 1]);
}

void MeshBuilder::SmoothFrom(size_t firstFace) {
    if (smoothAngle <= 0) return;
    struct Corner {
        Vertex* vertex;
        Vec3 faceNormal;
        float weight;
    };
    // Weighting by the corner's angle makes the result independent of how quads were split.
    std::unordered_map<glm::ivec3, std::vector<Corner>, ByBytes, ByBytes> meetings;
    // The corners are kept as pointers into the list, so no face may be added before the end of
    // this method.
    for (size_t i = firstFace; i < faces_.size(); ++i) {
        auto& corners = faces_[i].corners;
        for (size_t c = 0; c < 3; ++c) {
            const Vec3 at = corners[c].position;
            const float cosine =
                Dot(Direction(corners[(c + 1) % 3].position - at), Direction(corners[(c + 2) % 3].position - at));
            // The face's normal is copied because the vertex's own is overwritten below while
            // others still need it. The upper clamp keeps the weight of a needle-thin corner above
            // zero.
            meetings[glm::ivec3(glm::round(at * kWeldsPerMetre))].push_back(
                {&corners[c], corners[c].normal, std::acos(Clamp(cosine, -1, 0.99999f))});
        }
    }
    // At 40 degrees this is 0.77. The sides of a 12-sided cylinder meet at 30 degrees, 0.87, and
    // are smoothed; its caps meet them at 90 degrees, 0, and keep a hard edge.
    const float threshold = std::cos(smoothAngle * kDegToRad);
    for (const auto& [place, corners] : meetings) {
        for (const Corner& corner : corners) {
            Vec3 sum(0);
            for (const Corner& other : corners)
                if (Dot(corner.faceNormal, other.faceNormal) >= threshold) sum += other.faceNormal * other.weight;
            corner.vertex->normal = Direction(sum);
        }
    }
}
