#pragma once

#include "content/cars/WheelModel.h"
#include "engine/core/Result.h"

/// What a piece of a car's surface is made of.
enum class CarFinish {
    Paint,
    Black,  ///< lacquered
    Plastic,
    Void,  ///< an opening
    Silver,
    Chrome,
    White,
    Blue,
    Gold,
    Red,
    Glass,
    HeadLamp,
    TailLamp,
    ReverseLamp,
    FrontIndicator,
    RearIndicator
};

/// Which surface of a car something lies on.
enum class CarZone {
    Body,   ///< below the windows
    Flank,  ///< the side of the cabin
    Roof,   ///< the rest of the cabin
    Added   ///< a detail on top of those
};

/// The table that a car is modelled from. It describes the right half, in metres, with the origin on the ground midway
/// between the axles.
struct CarShape : Asset {
    /// Where a car's points may lie, so that the camera frames it and it keeps to a lane: a bus is 9.7 m long, 2.5 m
    /// wide and 3.1 m tall. Each cross-section and copy costs triangles and time to build.
    static constexpr float kReach = 8;            ///< m, ahead of and behind the middle: 16 m long at most
    static constexpr float kHalfWidest = 1.5f;    ///< m, to the side of the centre line: 3 m wide at most
    static constexpr float kTallest = 4;          ///< m, above the ground
    static constexpr float kCloseSpacing = 0.1f;  ///< m, the least between cross-sections
    static constexpr int kMostCopies = 20;        ///< of a patch; the game's own have 7 at most
    static constexpr size_t kMostPoints = 64;     ///< of a profile or the rail; the game's have 10 at most
    static constexpr size_t kMostCorners = 32;    ///< of an outline; the game's have 6 at most

    /// Convex; two points are opposite corners of a rectangle.
    using Outline = std::vector<Vec2>;

    /// A lamp, a window, a grille or a stripe: the part of the surface that lies within all the outlines given.
    struct Patch {
        CarFinish finish = CarFinish::Plastic;
        CarZone on = CarZone::Body;
        Outline front, rear;  ///< (x, y)
        Outline side;         ///< (z, y)
        Outline top;          ///< (x, z)
        float round = 0;      ///< the radius of a rectangle's corners
        float lift = 0;       ///< above 0 it is laid on top of the surface, else cut into it
        int count = 1;
        Vec2 step{0};  ///< from one copy to the next
        FIELDS(finish, on, front, rear, side, top, round, lift, count, step)
        RULES({.field = "finish", .says = "what it is made of"},
              {.field = "on", .says = "the surface it lies on: Body, Flank (the cabin's side), Roof or Added"},
              {.field = "front", .longest = kMostCorners, .says = "outline seen from the front, (x, y)"},
              {.field = "front.x", .unit = "m", .least = -2, .most = 2},
              {.field = "front.y", .unit = "m", .least = -1, .most = 5},
              {.field = "rear", .longest = kMostCorners, .says = "outline seen from the back, (x, y)"},
              {.field = "rear.x", .unit = "m", .least = -2, .most = 2},
              {.field = "rear.y", .unit = "m", .least = -1, .most = 5},
              {.field = "side", .longest = kMostCorners, .says = "outline seen from the side, (z, y)"},
              {.field = "side.x", .unit = "m", .least = -9, .most = 9},
              {.field = "side.y", .unit = "m", .least = -1, .most = 5},
              {.field = "top", .longest = kMostCorners, .says = "outline seen from above, (x, z)"},
              {.field = "top.x", .unit = "m", .least = -2, .most = 2},
              {.field = "top.y", .unit = "m", .least = -9, .most = 9},
              {.field = "round", .unit = "m", .least = 0, .most = 1, .says = "radius of a rectangle's corners"},
              {.field = "lift",
               .unit = "m",
               .least = -0.5,
               .most = 0.5,
               .says = "above 0 laid on top of the surface, else cut into it"},
              {.field = "count", .least = 1, .most = kMostCopies, .says = "copies"},
              {.field = "step", .unit = "m", .least = -4, .most = 4, .says = "from one copy to the next"})
    };
    /// A bevelled box: a roof rail, a splitter, a sign. Off the centre line it has a twin.
    struct Block {
        CarFinish finish = CarFinish::Plastic;
        Vec3 at{0}, size{0}, euler{0};
        float bevel = 0;
        FIELDS(finish, at, size, euler, bevel)
        RULES({.field = "finish", .says = "what it is made of"}, {.field = "at", .says = "middle, (x, y, z)"},
              {.field = "at.x", .unit = "m", .least = 0, .most = 2},
              {.field = "at.y", .unit = "m", .least = -1, .most = 5},
              {.field = "at.z", .unit = "m", .least = -9, .most = 9},
              {.field = "size",
               .unit = "m",
               .least = 0,
               .says = "width, height and length; it keeps within the car's reach"},
              {.field = "size.x", .unit = "m", .least = 0, .most = 2 * kHalfWidest},
              {.field = "size.y", .unit = "m", .least = 0, .most = 2},
              {.field = "size.z", .unit = "m", .least = 0, .most = 2 * kReach},
              {.field = "euler", .unit = "degrees", .least = -360, .most = 360, .says = "turn"},
              {.field = "bevel", .unit = "m", .least = 0, .most = 0.5, .says = "of its edges"})
    };

    /// A word on the surface. One on the side has a twin.
    struct Word {
        std::string text;
        CarFinish finish = CarFinish::Black;
        Vec3 at{0};      ///< in front of or behind its middle
        Vec3 facing{0};  ///< right, up or back
        float height = 0.1f;
        FIELDS(text, finish, at, facing, height)
        RULES({.field = "text", .shortest = 1, .longest = 24, .required = true, .says = "what it says"},
              {.field = "finish", .says = "what it is made of"}, {.field = "at", .says = "(x, y, z)"},
              {.field = "at.x", .unit = "m", .least = -2, .most = 2},
              {.field = "at.y", .unit = "m", .least = -1, .most = 5},
              {.field = "at.z", .unit = "m", .least = -9, .most = 9},
              {.field = "facing", .least = -1, .most = 1, .says = "right, up or back"},
              {.field = "height", .unit = "m", .least = 0, .most = 1, .aboveLeast = true, .says = "of the letters"})
    };

    bool traffic = false;  ///< few triangles: no loose panels and no interior
    Color paint = Colors::white;

    float wheelbase = 2.6f, track = 1.56f, wheelRadius = 0.35f, wheelWidth = 0.25f;
    RimStyle rims = RimStyle::FiveSpoke;
    Color calipers = Colors::gray;
    float archGap = 0.045f, flareWidth = 0.05f, flareDepth = 0.025f;
    CarFinish flares = CarFinish::Paint;

    // The body, as smooth curves through (z, value) points from tail to nose, two at least; required.
    Outline halfWidth;  ///< its ends are the car's
    Outline floor;
    Outline belt;  ///< the top of the side
    Outline deck;  ///< the centre line of bonnet and boot
    /// The side from floor to belt: share of the height, inset of the side, setback of the nose, setback of the tail.
    /// Two at least, their shares rising from 0 to 1; required.
    std::vector<Vec4> levels;
    /// The top from belt to centre line: share of the width, share of the rise.
    Outline columns{{1, 0}, {0.86f, 0.45f}, {0.6f, 0.72f}, {0.48f, 0.96f}, {0, 1}};
    int shoulder = 0;  ///< the level that is a crease
    /// The plan of each end: the width and length of its rounded corner, and how far that trails the middle.
    Vec3 nose{0.2f, 0.35f, 0.15f}, tail{0.16f, 0.3f, 0.1f};
    float spacing = 0.25f;  ///< of the cross-sections

    /// The top edge of the side windows, from the back: z, y, and how far the centre line lies ahead of and above it.
    /// The first and the last point lie on the belt, whatever their y. Three at least; required.
    std::vector<Vec4> rail;
    /// The points of the rail that they run between, the rear window's first; required.
    std::array<int, 2> windscreen{}, rearWindow{};
    float tumblehome = 0.35f;  ///< how far the cabin leans in for each metre of height
    float pillar = 0.06f;
    float visor = 0;  ///< how far the roof runs on over the rear window
    CarFinish roof = CarFinish::Paint, pillars = CarFinish::Paint;

    std::vector<Patch> patches;  ///< in order: a later one lies in or on the earlier ones
    std::vector<Block> blocks;
    std::vector<Word> words;  ///< on the door, the bonnet or the boot

    Outline door;                      ///< (z, y); a car to drive has one
    Vec2 frontBumper{}, rearBumper{};  ///< the z and y at which each ends
    float bonnetHalfWidth = 0.6f, bootHalfWidth = 0.5f;
    float bonnetEdge = 0.7f, bootEdge = 0.7f;  ///< y of the lower edge
    std::vector<Vec2> handles;                 ///< (z, y)
    Vec2 plates{0.4f, 0.5f};                   ///< y, front and rear
    std::vector<Vec3> exhausts;                ///< x, y and radius, on either side
    float seat = -0.2f;                        ///< z of the driver's eyes
    float spoiler = -1.8f;                     ///< z
    Color upholstery = Colors::gray;
    bool mirrors = true, lightBar = false;

    /// What the sculptor could not build from, or a car to drive whose panels would not open, named by its field. The
    /// reader holds each number to its rule first.
    Status Check() const;

    Status CheckPanels() const;

    float TailZ() const { return halfWidth.front().x; }
    float NoseZ() const { return halfWidth.back().x; }

    FIELDS(traffic, paint, wheelbase, track, wheelRadius, wheelWidth, rims, calipers, archGap, flareWidth, flareDepth,
           flares, halfWidth, floor, belt, deck, levels, columns, shoulder, nose, tail, spacing, rail, windscreen,
           rearWindow, tumblehome, pillar, visor, roof, pillars, patches, blocks, words, door, frontBumper, rearBumper,
           bonnetHalfWidth, bootHalfWidth, bonnetEdge, bootEdge, handles, plates, exhausts, seat, spoiler, upholstery,
           mirrors, lightBar)
    REQUIRED(halfWidth, floor, belt, deck, levels, rail, windscreen, rearWindow)
    RULES(
        {.field = "traffic", .says = "few triangles: no loose panels and no interior; false for a car to drive"},
        {.field = "paint", .least = 0, .most = 1, .says = "colour, [r, g, b, a]"},
        {.field = "wheelbase", .unit = "m", .least = 1, .most = 12, .says = "between the axles"},
        {.field = "track", .unit = "m", .least = 1, .most = 2 * kHalfWidest, .says = "between the wheels' middles"},
        {.field = "wheelRadius", .unit = "m", .least = 0.2, .most = 0.6, .says = "of the tyres"},
        {.field = "wheelWidth", .unit = "m", .least = 0.1, .most = 0.6, .says = "of the tyres"},
        {.field = "rims", .says = "the wheels' rims"},
        {.field = "calipers", .least = 0, .most = 1, .says = "colour of the brakes, [r, g, b, a]"},
        {.field = "archGap", .unit = "m", .least = 0, .most = 0.15, .says = "between a tyre and its arch"},
        {.field = "flareWidth", .unit = "m", .least = 0, .most = 0.3, .says = "of the arches' lips"},
        {.field = "flareDepth", .unit = "m", .least = 0, .most = 0.2, .says = "how far the arches' lips stand out"},
        {.field = "halfWidth",
         .shortest = 2,
         .longest = kMostPoints,
         .required = true,
         .says = "the half width, (z, m); its ends are the car's"},
        {.field = "halfWidth.x", .unit = "m", .least = -kReach, .most = kReach},
        {.field = "halfWidth.y", .unit = "m", .least = 0, .most = kHalfWidest, .aboveLeast = true},
        {.field = "floor",
         .shortest = 2,
         .longest = kMostPoints,
         .required = true,
         .says = "the sill's height, (z, m)"},
        {.field = "floor.x", .unit = "m", .least = -kReach, .most = kReach},
        {.field = "floor.y", .unit = "m", .least = 0, .most = kTallest},
        {.field = "belt",
         .shortest = 2,
         .longest = kMostPoints,
         .required = true,
         .says = "the top of the side, (z, m)"},
        {.field = "belt.x", .unit = "m", .least = -kReach, .most = kReach},
        {.field = "belt.y", .unit = "m", .least = 0, .most = kTallest},
        {.field = "deck",
         .shortest = 2,
         .longest = kMostPoints,
         .required = true,
         .says = "the centre line of bonnet and boot, (z, m)"},
        {.field = "deck.x", .unit = "m", .least = -kReach, .most = kReach},
        {.field = "deck.y", .unit = "m", .least = 0, .most = kTallest},
        {.field = "levels",
         .shortest = 2,
         .longest = kMostPoints,
         .required = true,
         .says = "the side from floor to belt: share of the height, inset, setback of the nose and of the tail; "
                 "the shares rise from 0 to 1"},
        {.field = "levels.x", .least = 0, .most = 1}, {.field = "levels.y", .unit = "m", .least = 0, .most = 0.5},
        {.field = "levels.z", .unit = "m", .least = 0, .most = 1},
        {.field = "levels.w", .unit = "m", .least = 0, .most = 1},
        {.field = "columns",
         .shortest = 2,
         .longest = kMostPoints,
         .says = "the top from belt to centre line: share of the width, falling from 1 to 0, and of the rise"},
        {.field = "columns.x", .least = 0, .most = 1}, {.field = "columns.y", .least = -0.5, .most = 1.5},
        {.field = "shoulder", .least = 0, .most = kMostPoints - 1, .says = "the level that is a crease, from 0"},
        {.field = "nose", .says = "its rounded corner's width, length, and how far that trails the middle"},
        {.field = "nose.x", .unit = "m", .least = 0, .most = kHalfWidest},
        {.field = "nose.y", .unit = "m", .least = 0, .most = 2 * kReach, .aboveLeast = true},
        {.field = "nose.z", .unit = "m", .least = 0, .most = 2}, {.field = "tail", .says = "as the nose"},
        {.field = "tail.x", .unit = "m", .least = 0, .most = kHalfWidest},
        {.field = "tail.y", .unit = "m", .least = 0, .most = 2 * kReach, .aboveLeast = true},
        {.field = "tail.z", .unit = "m", .least = 0, .most = 2},
        {.field = "spacing", .unit = "m", .least = kCloseSpacing, .most = 2, .says = "of the cross-sections"},
        {.field = "rail",
         .shortest = 3,
         .longest = kMostPoints,
         .required = true,
         .says = "the top edge of the side windows from the back: z, y, and how far the centre line lies ahead "
                 "and above"},
        {.field = "rail.x", .unit = "m", .least = -kReach, .most = kReach},
        {.field = "rail.y", .unit = "m", .least = 0, .most = kTallest},
        {.field = "rail.z", .unit = "m", .least = -1, .most = 1},
        {.field = "rail.w", .unit = "m", .least = -0.5, .most = 0.5},
        {.field = "windscreen",
         .least = 0,
         .most = kMostPoints - 1,
         .required = true,
         .says = "the points of the rail that it runs between"},
        {.field = "rearWindow",
         .least = 0,
         .most = kMostPoints - 1,
         .required = true,
         .says = "the same, before the windscreen's"},
        {.field = "tumblehome",
         .unit = "m",
         .least = 0,
         .most = 1,
         .says = "how far the cabin leans in for each metre of height"},
        {.field = "pillar",
         .unit = "m",
         .least = 0,
         .most = 0.3,
         .aboveLeast = true,
         .says = "the width of the window pillars"},
        {.field = "visor", .unit = "m", .least = 0, .most = 1, .says = "how far the roof runs on over the rear window"},
        {.field = "flares", .says = "what the arches' lips are made of"},
        {.field = "roof", .says = "what the roof is made of"}, {.field = "pillars", .says = "the same, of the pillars"},
        {.field = "patches", .longest = 64, .says = "lamps, windows, grilles and stripes, in order"},
        {.field = "blocks", .longest = 32, .says = "bevelled boxes"},
        {.field = "words", .longest = 8, .says = "on the door, the bonnet or the boot"},
        {.field = "door", .longest = kMostCorners, .says = "outline, (z, y); a car to drive has one"},
        {.field = "door.x", .unit = "m", .least = -kReach, .most = kReach},
        {.field = "door.y", .unit = "m", .least = 0, .most = kTallest},
        {.field = "frontBumper", .says = "the z and y at which it ends"},
        {.field = "frontBumper.x", .unit = "m", .least = -kReach, .most = kReach},
        {.field = "frontBumper.y", .unit = "m", .least = 0, .most = kTallest},
        {.field = "rearBumper", .says = "the z and y at which it ends"},
        {.field = "rearBumper.x", .unit = "m", .least = -kReach, .most = kReach},
        {.field = "rearBumper.y", .unit = "m", .least = 0, .most = kTallest},
        {.field = "bonnetHalfWidth", .unit = "m", .least = 0, .most = kHalfWidest, .says = "half the bonnet's width"},
        {.field = "bootHalfWidth", .unit = "m", .least = 0, .most = kHalfWidest, .says = "half the boot's lid's width"},
        {.field = "bonnetEdge", .unit = "m", .least = 0, .most = kTallest, .says = "y of the lower edge"},
        {.field = "bootEdge", .unit = "m", .least = 0, .most = kTallest, .says = "y of the lower edge"},
        {.field = "handles", .longest = 8, .says = "(z, y)"},
        {.field = "handles.x", .unit = "m", .least = -kReach, .most = kReach},
        {.field = "handles.y", .unit = "m", .least = 0, .most = kTallest},
        {.field = "plates", .unit = "m", .least = 0, .most = kTallest, .says = "y, front and rear"},
        {.field = "exhausts", .longest = 8, .says = "x, y and radius, on either side"},
        {.field = "exhausts.x", .unit = "m", .least = 0, .most = kHalfWidest},
        {.field = "exhausts.y", .unit = "m", .least = 0, .most = 2},
        {.field = "exhausts.z", .unit = "m", .least = 0, .most = 0.2, .aboveLeast = true},
        {.field = "seat",
         .unit = "m",
         .least = -kReach,
         .most = kReach,
         .says = "z of the driver's eyes, between the rear window and the windscreen"},
        {.field = "spoiler", .unit = "m", .least = -kReach, .most = kReach, .says = "z, between tail and nose"},
        {.field = "upholstery", .least = 0, .most = 1, .says = "colour, [r, g, b, a]"},
        {.field = "mirrors", .says = "whether it has wing mirrors"},
        {.field = "lightBar", .says = "whether it has a police light bar"})
};
