#include "engine/navigation/NavCorners.h"

namespace {

constexpr float kClusterSize = 8;  // m; corners nearer than this that turn the same way are one bend

/// Positive for a turn to the right.
float Turn(Vec3 in, Vec3 out) { return Cross(in, out).y; }

float DistanceToLeg(Vec3 point, Vec3 from, Vec3 to) {
    const Vec3 leg = Flat(to - from), offset = Flat(point - from);
    return Distance(offset, leg * InverseLerp(0, LengthSquared(leg), Dot(offset, leg)));
}

/// Drops corners for as long as `canSkip(from, to)` lets one leg run between those two indices.
template <class CanSkip>
void Straighten(std::vector<Vec3>& line, CanSkip canSkip) {
    size_t kept = 1;
    for (size_t from = 0, to = 1; to < line.size(); ++to) {
        if (to + 1 < line.size() && canSkip(from, to + 1)) continue;
        line[kept++] = line[to];
        from = to;
    }
    line.resize(kept);
}

/// Where the legs before and after the pair of corners at `first` meet, if the pair is one bend with room outside it.
std::optional<Vec3> Apex(const NavMesh& mesh, const std::vector<Vec3>& line, size_t first) {
    const Vec3 a = line[first], b = line[first + 1];
    const Vec3 in = Normalized(a - line[first - 1]), across = b - a, out = Normalized(line[first + 2] - b);
    if (Length(across) > kClusterSize || Turn(in, across) * Turn(across, out) <= 0) return {};
    const float reach = Turn(across, out) / Turn(in, out);
    if (!(reach > 0 && reach < kClusterSize)) return {};
    const Vec3 apex = a + in * reach;
    return mesh.Nearest(apex, 0.5f) ? std::optional(apex) : std::nullopt;
}

void MergeClusters(const NavMesh& mesh, std::vector<Vec3>& line) {
    for (size_t first = 1; first + 2 < line.size();) {
        if (const auto apex = Apex(mesh, line, first)) {
            line[first] = *apex;
            line.erase(line.begin() + first + 1);
        } else {
            ++first;
        }
    }
}

}  // namespace

void KeepTrueBends(const NavMesh& mesh, float slack, std::vector<Vec3>& line) {
    // A corridor also bends the line where its polygons meet in the open.
    Straighten(line, [&](size_t from, size_t to) { return mesh.IsClear(line[from], line[to]); });
    MergeClusters(mesh, line);
    Straighten(line, [&](size_t from, size_t to) {
        // The first leg gets more room: as it shrinks, even a slight bend at its end would look tight to the driver.
        const float room = from == 0 ? slack : slack / 2;
        return std::all_of(&line[from + 1], &line[to],
                           [&](Vec3 corner) { return DistanceToLeg(corner, line[from], line[to]) <= room; });
    });
}
