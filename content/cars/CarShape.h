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
    /// A bus is 9.7 m long. Each cross-section and copy costs triangles and time to build.
    static constexpr float kLongest = 30;         ///< m, of the car and of any of its sizes
    static constexpr float kCloseSpacing = 0.1f;  ///< m, the least between cross-sections
    static constexpr int kMostCopies = 20;        ///< of a patch; the game's own have 7 at most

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
    };
    /// A bevelled box: a roof rail, a splitter, a sign. Off the centre line it has a twin.
    struct Block {
        CarFinish finish = CarFinish::Plastic;
        Vec3 at{0}, size{0}, euler{0};
        float bevel = 0;
        FIELDS(finish, at, size, euler, bevel)
    };

    /// A word on the surface. One on the side has a twin.
    struct Word {
        std::string text;
        CarFinish finish = CarFinish::Black;
        Vec3 at{0};      ///< in front of or behind its middle
        Vec3 facing{0};  ///< right, up or back
        float height = 0.1f;
        FIELDS(text, finish, at, facing, height)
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

    /// What the sculptor could not build from, named by its field.
    Status Check() const;

    float TailZ() const { return halfWidth.front().x; }
    float NoseZ() const { return halfWidth.back().x; }

    FIELDS(traffic, paint, wheelbase, track, wheelRadius, wheelWidth, rims, calipers, archGap, flareWidth, flareDepth,
           flares, halfWidth, floor, belt, deck, levels, columns, shoulder, nose, tail, spacing, rail, windscreen,
           rearWindow, tumblehome, pillar, visor, roof, pillars, patches, blocks, words, door, frontBumper, rearBumper,
           bonnetHalfWidth, bootHalfWidth, bonnetEdge, bootEdge, handles, plates, exhausts, seat, spoiler, upholstery,
           mirrors, lightBar)
    REQUIRED(halfWidth, floor, belt, deck, levels, rail, windscreen, rearWindow)
};
