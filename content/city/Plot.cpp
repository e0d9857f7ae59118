/*
 * Tests rectangles of ground in their own axes, ignoring height in Contains and in the side tests,
 * and gives their outline as a closed loop.
 */
#include "content/city/Plot.h"

namespace {

/// Whether `other` lies wholly beyond one of the sides of `plot`.
bool IsBeyondASide(const Plot& plot, const Plot& other) {
    const Vec3 middle = glm::abs(plot.pose.ToLocal(other.pose.position));
    const Quat turn = Inverse(plot.pose.rotation) * other.pose.rotation;
    const Vec3 reach = glm::abs(turn * kRight) * other.size.x + glm::abs(turn * kForward) * other.size.y;
    // Both sides are doubled to save halving. Two parallel plots of 10 by 10 at 10 m apart give 20
    // >= 20, so plots that only touch do not overlap.
    return 2 * middle.x >= plot.size.x + reach.x || 2 * middle.z >= plot.size.y + reach.z;
}

}  // namespace

Polyline Plot::Outline() const {
    Polyline loop;
    for (Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)})
        loop.push_back(pose.ToWorld(OnGround(corner * size / 2.f)));
    return loop;
}

bool Plot::Contains(Vec3 point) const {
    const Vec3 local = glm::abs(pose.ToLocal(point));
    return 2 * local.x <= size.x && 2 * local.z <= size.y;
}

bool Plot::Overlaps(const Plot& other) const {
    // Half of all widths and depths exceeds both half diagonals together, so plots farther apart
    // than this cannot meet. Otherwise both must be asked, since a turned plot may be clear only
    // by its own sides.
    const float reach = (size.x + size.y + other.size.x + other.size.y) / 2;
    return LengthSquared(pose.position - other.pose.position) < Square(reach) && !IsBeyondASide(*this, other) &&
           !IsBeyondASide(other, *this);
}
