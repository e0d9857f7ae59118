#include "content/cars/CarShape.h"

namespace {

/// A profile runs from tail to nose, and the curve through it needs two points at least, each ahead of the last.
Status CheckProfile(const CarShape::Outline& profile, std::string_view field) {
    if (profile.size() < 2) return Fail("'{}': {} points; a profile needs two at least", field, profile.size());
    for (size_t i = 1; i < profile.size(); ++i)
        if (!(profile[i].x > profile[i - 1].x))
            return Fail("'{}.{}': z {} m, not ahead of the point before it; a profile runs from tail to nose", field, i,
                        profile[i].x);
    return {};
}

/// An outline is cut out of the surface: two corners of a rectangle, or three points or more.
Status CheckOutline(const CarShape::Outline& outline, const std::string& field, bool required) {
    if (outline.size() == 1 || (required && outline.empty()))
        return Fail("'{}': {} points; an outline is two corners of a rectangle, or three points or more", field,
                    outline.size());
    return {};
}

Status CheckPositive(float value, std::string_view field, float most) {
    if (!(value > 0 && value <= most)) return Fail("'{}': {}; it is more than 0, and {} at most", field, value, most);
    return {};
}

}  // namespace

Status CarShape::Check() const {
    for (const auto& [size, field] : {std::pair{wheelbase, "wheelbase"},
                                      {track, "track"},
                                      {wheelRadius, "wheelRadius"},
                                      {wheelWidth, "wheelWidth"},
                                      {pillar, "pillar"}})
        if (Status checked = CheckPositive(size, field, kLongest); !checked) return checked;
    for (const auto& [profile, field] :
         {std::pair{&halfWidth, "halfWidth"}, {&floor, "floor"}, {&belt, "belt"}, {&deck, "deck"}})
        if (Status checked = CheckProfile(*profile, field); !checked) return checked;
    for (size_t i = 0; i < halfWidth.size(); ++i)
        if (!(halfWidth[i].y > 0)) return Fail("'halfWidth.{}': {} m; a car is wider than 0", i, halfWidth[i].y);
    if (NoseZ() - TailZ() > kLongest)
        return Fail("'halfWidth': {} m from tail to nose; a car is {} m long at most", NoseZ() - TailZ(), kLongest);
    if (!(nose.y > 0 && tail.y > 0 && nose.y + tail.y < NoseZ() - TailZ()))
        return Fail(
            "'nose', 'tail': corners {} and {} m long, of a car {} m long; each is more than 0, and together "
            "they are shorter than the car",
            nose.y, tail.y, NoseZ() - TailZ());
    if (!(spacing >= kCloseSpacing && spacing <= kLongest))
        return Fail("'spacing': {} m; the cross-sections lie {} m apart at least", spacing, kCloseSpacing);

    if (levels.size() < 2)
        return Fail("'levels': {}; the side runs from floor to belt, two levels at least", levels.size());
    for (size_t i = 0; i < levels.size(); ++i)
        if (!(levels[i].x >= 0 && levels[i].x <= 1 && (i == 0 || levels[i].x > levels[i - 1].x)))
            return Fail("'levels.{}': a share of {}; the shares rise from 0 to 1", i, levels[i].x);
    if (shoulder < 0 || shoulder >= std::ssize(levels))
        return Fail("'shoulder': {}; it is one of the {} levels, counted from 0", shoulder, levels.size());
    if (columns.size() < 2)
        return Fail("'columns': {}; the top runs from belt to centre line, two at least", columns.size());
    for (size_t i = 0; i < columns.size(); ++i)
        if (!(columns[i].x >= 0 && columns[i].x <= 1 && (i == 0 || columns[i].x < columns[i - 1].x)))
            return Fail("'columns.{}': a share of {}; the shares fall from 1 to 0", i, columns[i].x);

    if (rail.size() < 3) return Fail("'rail': {} points; the windows need three at least", rail.size());
    for (size_t i = 1; i < rail.size(); ++i)
        if (!(rail[i].x > rail[i - 1].x))
            return Fail("'rail.{}': z {} m, not ahead of the point before it; the rail runs from the back", i,
                        rail[i].x);
    if (!(rearWindow[0] >= 0 && rearWindow[0] <= rearWindow[1] && rearWindow[1] < windscreen[0] &&
          windscreen[0] <= windscreen[1] && windscreen[1] < std::ssize(rail)))
        return Fail(
            "'rearWindow', 'windscreen': points {} to {} and {} to {}; they lie in that order among the {} of "
            "the rail, counted from 0",
            rearWindow[0], rearWindow[1], windscreen[0], windscreen[1], rail.size());

    // A car to drive has a door that opens and a cabin to see from it.
    if (Status checked = CheckOutline(door, "door", !traffic); !checked) return checked;
    for (size_t i = 0; i < patches.size(); ++i) {
        const Patch& patch = patches[i];
        const std::string field = fmt::format("patches.{}", i);
        for (const auto& [outline, name] :
             {std::pair{&patch.front, "front"}, {&patch.rear, "rear"}, {&patch.side, "side"}, {&patch.top, "top"}})
            if (Status checked = CheckOutline(*outline, fmt::format("{}.{}", field, name), false); !checked)
                return checked;
        if (patch.count < 1 || patch.count > kMostCopies)
            return Fail("'{}.count': {}; a patch has 1 to {} copies", field, patch.count, kMostCopies);
        if (!(patch.round >= 0)) return Fail("'{}.round': {} m; a corner's radius is 0 or more", field, patch.round);
    }
    for (size_t i = 0; i < blocks.size(); ++i)
        if (const Vec3 size = blocks[i].size; !(size.x >= 0 && size.y >= 0 && size.z >= 0 && blocks[i].bevel >= 0))
            return Fail("'blocks.{}': a size of ({}, {}, {}) m, bevelled by {}; none of these is below 0", i, size.x,
                        size.y, size.z, blocks[i].bevel);
    for (size_t i = 0; i < words.size(); ++i)
        if (Status checked = CheckPositive(words[i].height, fmt::format("words.{}.height", i), 1); !checked)
            return checked;
    for (size_t i = 0; i < exhausts.size(); ++i)
        if (Status checked = CheckPositive(exhausts[i].z, fmt::format("exhausts.{}", i), 1); !checked) return checked;
    return {};
}
