/*
 * Makes the skin of half a car, from the centre line out to positive x, out of a few profile
 * curves. Cross-sections are taken at stations along z, and each is joined to the one behind it by
 * a strip of quads. The nose and tail are closed by a grid of their own, and the cabin is lofted
 * the same way along its rail. Sections are first worked out on a straight car, and `BendEnds`
 * then shapes the ends of them all alike, which keeps the seams closed.
 */
#include "content/cars/CarLoft.h"

namespace {

constexpr float kBendReach = 1.1f;  // m from either end, within which the nose and tail shapes act
constexpr float kLedge = 0.012f;    // m between the top of the side and the windows

/// Smooth, and never beyond its points.
Curve Through(const CarShape::Outline& points) {
    Curve curve = Curve::Linear(points);
    for (size_t i = 1; i + 1 < curve.keys.size(); ++i) {
        // The harmonic mean of the slopes on either side: 1 and 3 give 2 * 3 / 4 = 1.5. Where the
        // slopes differ in sign or one is zero, the curve lies flat at the point, so it cannot
        // overshoot, and the division by zero is avoided.
        Curve::Key& key = curve.keys[i];
        const float product = key.inTangent * key.outTangent;
        key.inTangent = key.outTangent = product > 0 ? 2 * product / (key.inTangent + key.outTangent) : 0;
    }
    return curve;
}

/// How far a rounded corner lies inside the side, that far from the end of the car.
float CornerInset(Vec3 plan, float fromEnd) {
    // A quarter of an ellipse, `plan.x` wide and `plan.y` long. The inset is all of `plan.x` at
    // the very end, 0.134 of it halfway along, and nothing from `plan.y` on.
    return plan.x * (1 - std::sqrt(1 - Square(1 - Clamp01(fromEnd / plan.y))));
}

}  // namespace

// Keeps a reference to the shape, which must outlive the loft. The columns run from the belt
// inwards and are reversed here, as a curve needs its keys in rising order.
CarLoft::CarLoft(const CarShape& shape)
    : shape_(shape),
      halfWidth_(Through(shape.halfWidth)),
      floor_(Through(shape.floor)),
      belt_(Through(shape.belt)),
      deck_(Through(shape.deck)),
      rise_(Curve::Linear({shape.columns.rbegin(), shape.columns.rend()})) {}

CarSkin CarLoft::Skin() const {
    CarSkin skin;
    AddBody(skin);
    AddEnd(skin, shape_.TailZ());
    AddEnd(skin, shape_.NoseZ());
    AddCabin(skin);
    // Last, when all the surfaces that meet are in place.
    skin.SmoothNormals();
    return skin;
}

// On the straight car: the ends are not bent yet, unlike in the sections.
Vec3 CarLoft::BeltAt(float z) const { return SidePoint(z, shape_.levels.back()); }

std::vector<float> CarLoft::Stations() const {
    // Shares of the corner's length. At 0, 0.134 and 0.5 the inset is 1, 0.5 and 0.134 of its
    // depth, which are equal steps of 30 degrees round the corner. Traffic makes do with fewer.
    const std::vector<float> corner = shape_.traffic ? std::vector{0.f, 0.3f} : std::vector{0.f, 0.134f, 0.5f};
    const float from = shape_.TailZ() + shape_.tail.y, to = shape_.NoseZ() - shape_.nose.y;
    // Rounded to whole steps and at least one: 3.4 m at a spacing of 0.25 m gives 14 steps of
    // about 0.243 m.
    const int steps = std::max(RoundToInt((to - from) / shape_.spacing), 1);
    std::vector<float> stations;
    for (int i = 0; i <= steps; ++i) stations.push_back(Lerp(from, to, static_cast<float>(i) / steps));
    for (float share : corner) {
        stations.push_back(shape_.TailZ() + shape_.tail.y * share);
        stations.push_back(shape_.NoseZ() - shape_.nose.y * share);
    }
    std::ranges::sort(stations);
    return stations;
}

// In a level, x is the share of the height from floor to belt and y the distance inwards. The
// other two are how far the nose and tail are drawn in at that height.
Vec3 CarLoft::SidePoint(float z, Vec4 level) const {
    const float corners = CornerInset(shape_.nose, shape_.NoseZ() - z) + CornerInset(shape_.tail, z - shape_.TailZ());
    return {halfWidth_.Evaluate(z) - corners - level.y, Lerp(floor_.Evaluate(z), belt_.Evaluate(z), level.x), z};
}

float CarLoft::DeckHeight(float x, float z) const {
    const Vec3 belt = BeltAt(z);
    // `rise_` says how much of the way from belt to deck is reached at this share of the width.
    // With a belt at 0.9 m, a deck at 1 m and a rise of 0.5, the height is 0.95 m.
    return belt.y + (deck_.Evaluate(z) - belt.y) * rise_.Evaluate(x / belt.x);
}

Vec3 CarLoft::BendEnds(Vec3 point, Vec4 level) const {
    const float outwards = Square(point.x / halfWidth_.Evaluate(point.z));
    // Squared, so that the bend sets in gently: halfway through the reach a point moves by a
    // quarter of the full amount. Both factors must be taken before z changes.
    const float nose = Square(InverseLerp(shape_.NoseZ() - kBendReach, shape_.NoseZ(), point.z));
    const float tail = Square(InverseLerp(shape_.TailZ() + kBendReach, shape_.TailZ(), point.z));
    point.z += tail * (level.w + shape_.tail.z * outwards) - nose * (level.z + shape_.nose.z * outwards);
    return point;
}

CarLoft::Points CarLoft::BodySection(float z) const {
    Points section;
    for (Vec4 level : shape_.levels) section.push_back(BendEnds(SidePoint(z, level), level));
    // Starts at 1, because the first column is the belt, which the last level has already added.
    for (size_t i = 1; i < shape_.columns.size(); ++i) {
        const float x = BeltAt(z).x * shape_.columns[i].x;
        section.push_back(BendEnds({x, DeckHeight(x, z), z}, shape_.levels.back()));
    }
    return section;
}

void CarLoft::AddBody(CarSkin& skin) const {
    Points behind;
    // The first station only fills `behind`. After that, points of equal index are joined, so
    // every section must have the same number of points.
    for (float z : Stations()) {
        const Points ahead = BodySection(z);
        for (int i = 1; i < std::ssize(behind); ++i)
            skin.Add({behind[i - 1], behind[i], ahead[i], ahead[i - 1]}, CarZone::Body, CarFinish::Paint,
                     i > shape_.shoulder);
        behind = ahead;
    }
}

void CarLoft::AddEnd(CarSkin& skin, float z) const {
    const Vec3 belt = BeltAt(z);
    const auto at = [&](size_t row, size_t column) {
        const Vec4 level = shape_.levels[row];
        const float share = shape_.columns[column].x;
        Vec3 point = SidePoint(z, level);
        point.x *= share;
        // Raises the top row to the deck in full and lower rows by their share of the height, so
        // the end's upper edge meets the last section of the body.
        point.y += (DeckHeight(belt.x * share, z) - belt.y) * level.x;
        return BendEnds(point, level);
    };
    for (int row = 1; row < std::ssize(shape_.levels); ++row) {
        for (size_t column = 1; column < shape_.columns.size(); ++column) {
            Points corners{at(row - 1, column - 1), at(row, column - 1), at(row, column), at(row - 1, column)};
            // The tail faces the other way, so its corners are turned round to face outwards. This
            // takes the tail to lie at negative z.
            if (z < 0) std::ranges::reverse(corners);
            skin.Add(corners, CarZone::Body, CarFinish::Paint, row > shape_.shoulder);
        }
    }
}

// The rail runs from tail to nose, with z in x and the height in y. Its first and last points lie
// on the deck, whatever height they give.
CarLoft::Points CarLoft::CabinSection(size_t index) const {
    const std::vector<Vec4>& rail = shape_.rail;
    const auto edgeAt = [&](size_t i) {
        const Vec3 belt = BeltAt(rail[i].x);
        const float height = i == 0 || i + 1 == rail.size() ? 0 : rail[i].y - belt.y;
        return belt + Vec3(-kLedge - shape_.tumblehome * height, height, 0);
    };
    const bool onDeck = index == 0 || index + 1 == rail.size();
    const Vec3 edge = edgeAt(index);
    Vec3 outwards = kForward * (index == 0 ? -1.f : 1.f);
    if (!onDeck) {
        // The mean direction of the two neighbouring stretches, turned a quarter: along a level
        // roof it points straight up. The end points have only one neighbour and are given their
        // direction above.
        const Vec3 along = Normalized(edgeAt(index + 1) - edge) + Normalized(edge - edgeAt(index - 1));
        outwards = Normalized(Vec3(0, along.z, -along.y));
    }

    const Vec3 inner = edge + (outwards - kRight * 1.2f) * shape_.pillar;
    Points section{BeltAt(edge.z) - kRight * kLedge, edge, edge + (outwards * 0.65f - kRight * 0.4f) * shape_.pillar,
                   inner};
    // From the pillar to the centre line, with a bulge that grows to the rail's full w and z at
    // share 0.
    for (float share : shape_.traffic ? std::vector{0.55f, 0.f} : std::vector{0.95f, 0.7f, 0.38f, 0.f})
        section.push_back(Vec3(inner.x * share, inner.y, inner.z) +
                          Vec3(0, rail[index].w, rail[index].z) * (1 - Square(share)));
    for (Vec3& point : section) {
        // Sinks the cabin's two ends 8 mm into the deck, so that no gap opens between them.
        if (onDeck) point.y = DeckHeight(point.x, point.z) - 0.008f;
        point = BendEnds(point, shape_.levels.back());
    }
    if (onDeck) section[0] = section[1];
    return section;
}

CarFinish CarLoft::CabinFinish(int row, size_t strip) const {
    // Row r is the strip between rail points r - 1 and r, so a window given as {2, 4} covers rows
    // 3 and 4.
    const auto spans = [&](std::array<int, 2> rows) { return row > rows[0] && row <= rows[1]; };
    if (strip == 1) return CarFinish::Paint;
    if (strip <= 3) return shape_.pillars;
    // The outermost strip of the glass is a black border, except on traffic, whose fewer strips
    // leave no room for one.
    if (spans(shape_.windscreen) || spans(shape_.rearWindow))
        return strip == 4 && !shape_.traffic ? CarFinish::Black : CarFinish::Glass;
    if (row > shape_.windscreen[1]) return CarFinish::Black;
    return row <= shape_.rearWindow[0] ? CarFinish::Paint : shape_.roof;
}

void CarLoft::AddCabin(CarSkin& skin) const {
    // The body uses sheets 0 and 1, below and above its shoulder, so the cabin goes on from 2.
    constexpr int kFlankSheet = 2, kRoofSheet = 3;
    Points behind;
    for (int row = 0; row < std::ssize(shape_.rail); ++row) {
        const Points ahead = CabinSection(row);
        for (size_t i = 1; i < behind.size(); ++i)
            skin.Add({behind[i - 1], behind[i], ahead[i], ahead[i - 1]}, i == 1 ? CarZone::Flank : CarZone::Roof,
                     CabinFinish(row, i), i == 1 ? kFlankSheet : kRoofSheet);
        behind = ahead;
    }
}
