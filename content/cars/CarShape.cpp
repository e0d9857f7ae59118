#include "content/cars/CarShape.h"

#include "content/cars/CarSculptor.h"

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

}  // namespace

Status CarShape::Check() const {
    // The reader has held each number to its field's range; what is left is how the fields fit together.
    for (const auto& [profile, field] :
         {std::pair{&halfWidth, "halfWidth"}, {&floor, "floor"}, {&belt, "belt"}, {&deck, "deck"}})
        if (Status checked = CheckProfile(*profile, field); !checked) return checked;
    const float length = NoseZ() - TailZ();
    if (!(nose.y + tail.y < length))
        return Fail(
            "'nose', 'tail': corners {} and {} m long, of a car {} m long; together they are shorter than the car",
            nose.y, tail.y, length);
    if (wheelbase / 2 + wheelRadius > std::min(NoseZ(), -TailZ()))
        return Fail("'wheelbase': {} m, with wheels of {} m; the wheels lie within the car, from {} to {} m", wheelbase,
                    wheelRadius, TailZ(), NoseZ());

    for (size_t i = 1; i < levels.size(); ++i)
        if (!(levels[i].x > levels[i - 1].x))
            return Fail("'levels.{}': a share of {}; the shares rise from 0 to 1", i, levels[i].x);
    if (shoulder < 0 || shoulder >= std::ssize(levels))
        return Fail("'shoulder': {}; it is one of the {} levels, counted from 0", shoulder, levels.size());
    for (size_t i = 1; i < columns.size(); ++i)
        if (!(columns[i].x < columns[i - 1].x))
            return Fail("'columns.{}': a share of {}; the shares fall from 1 to 0", i, columns[i].x);

    for (size_t i = 1; i < rail.size(); ++i)
        if (!(rail[i].x > rail[i - 1].x))
            return Fail("'rail.{}': z {} m, not ahead of the point before it; the rail runs from the back", i,
                        rail[i].x);
    // The reader holds the counts and indices to their rules too; they are held here again, as they would read past
    // the end of a list in a shape made otherwise.
    if (!(rail.size() >= 3 && rearWindow[0] >= 0 && rearWindow[0] <= rearWindow[1] && rearWindow[1] < windscreen[0] &&
          windscreen[0] <= windscreen[1] && windscreen[1] < std::ssize(rail)))
        return Fail(
            "'rearWindow', 'windscreen': points {} to {} and {} to {}; they lie in that order among the {} of "
            "the rail, counted from 0",
            rearWindow[0], rearWindow[1], windscreen[0], windscreen[1], rail.size());
    // The driver sees out of the cabin, and the spoiler stands on the car.
    const float rearWindowZ = rail[rearWindow[1]].x, windscreenZ = rail[windscreen[0]].x;
    if (!(seat >= rearWindowZ && seat < windscreenZ))
        return Fail("'seat': {} m; the driver's eyes lie from the rear window, at {} m, to the windscreen, at {} m",
                    seat, rearWindowZ, windscreenZ);
    if (!(spoiler >= TailZ() && spoiler <= NoseZ()))
        return Fail("'spoiler': {} m; it stands on the car, from {} to {} m", spoiler, TailZ(), NoseZ());

    // A block stands on the car, within the reach of its points, so that it does not hide the road from the camera.
    for (size_t i = 0; i < blocks.size(); ++i) {
        const Block& block = blocks[i];
        if (!(std::abs(block.at.x) + block.size.x / 2 <= kHalfWidest && block.at.y + block.size.y / 2 <= kTallest &&
              std::abs(block.at.z) + block.size.z / 2 <= kReach))
            return Fail(
                "'blocks.{}': at ({}, {}, {}) m, of ({}, {}, {}) m; it keeps within {} m of the centre line, {} m up "
                "and {} m of the middle",
                i, block.at.x, block.at.y, block.at.z, block.size.x, block.size.y, block.size.z, kHalfWidest, kTallest,
                kReach);
    }

    // A car to drive has a door that opens and a cabin to see from it.
    if (Status checked = CheckOutline(door, "door", !traffic); !checked) return checked;
    for (size_t i = 0; i < patches.size(); ++i) {
        const Patch& patch = patches[i];
        for (const auto& [outline, name] :
             {std::pair{&patch.front, "front"}, {&patch.rear, "rear"}, {&patch.side, "side"}, {&patch.top, "top"}})
            if (Status checked = CheckOutline(*outline, fmt::format("patches.{}.{}", i, name), false); !checked)
                return checked;
    }
    return traffic ? Status() : CheckPanels();
}

Status CarShape::CheckPanels() const {
    // Where the panels lie follows from nearly every field, so the car is sculpted to see: it costs some 6 ms.
    const CarMeshes meshes = CarSculptor::Sculpt(*this);
    for (const auto& [part, fields, name] : {std::tuple{CarPart::Bonnet, "bonnetHalfWidth', 'bonnetEdge", "bonnet"},
                                             {CarPart::Boot, "bootHalfWidth', 'bootEdge", "boot's lid"},
                                             {CarPart::FrontBumper, "frontBumper", "front bumper"},
                                             {CarPart::RearBumper, "rearBumper", "rear bumper"},
                                             {CarPart::Door, "door", "door"}})
        if (!meshes[part].meshes.right)
            return Fail("'{}': the car has no {}; a car to drive has each panel, and this one lies off the body",
                        fields, name);
    // The lid is hinged where the cabin's centre line starts, on the deck: it has to lie behind that and lower, or it
    // opens into the car. What stands on it behind the cabin, above `bootEdge`, is part of it, as a block or a word is.
    const CarMeshes::Part& boot = meshes[CarPart::Boot];
    const Bounds lid = boot.meshes.right->LocalBounds();
    const Vec3 middle = lid.Center();
    if (CarModel::Panel::OpensTowards(middle, CarModel::kBootHingeAxis, CarModel::kBootOpensTowards)) return {};

    // Named are the fields that put the middle where it is, each with what to change of it.
    const Vec3 hinge = boot.origin;
    std::vector<std::string> fields, changes;
    const auto cause = [&](std::string field, std::string change) {
        fields.push_back(fmt::format("'{}'", field));
        changes.push_back(std::move(change));
    };
    const bool deckRises =
        std::ranges::any_of(deck, [&](Vec2 point) { return point.x < hinge.z && point.y > hinge.y; });
    if (deckRises || middle.z >= 0)
        cause("rail",
              "move the hinge with the rail's first point, whose z and how far the centre line lies ahead of it make "
              "the hinge's z");
    cause("deck", "lower the deck behind the cabin");
    cause("bootEdge", "lower the lid's lower edge");
    if (std::ranges::any_of(blocks, [&](const Block& block) {
            return block.at.z - block.size.z / 2 < hinge.z && block.at.y + block.size.y / 2 > bootEdge;
        }))
        cause("blocks", "move the blocks that stand over the lid");
    if (std::ranges::any_of(words, [](const Word& word) { return word.facing.x <= 0 && word.facing.y <= 0; }))
        cause("words", "move the words on the boot");
    return Fail(
        "{}: the boot's lid, hinged where the cabin's centre line starts, at z {:.2f} m and {:.2f} m up, has its "
        "middle "
        "{:.2f} m behind the hinge and {:.2f} m {}, and would open into the car; with what stands on it behind the "
        "cabin, it reaches {:.2f} m above the hinge. A lid opens up and back when its middle lies behind the hinge and "
        "lower: {}",
        fmt::join(fields, ", "), hinge.z, hinge.y, -middle.z, std::abs(middle.y),
        middle.y > 0 ? "above it" : "below it", lid.max.y, fmt::join(changes, ", or "));
}
