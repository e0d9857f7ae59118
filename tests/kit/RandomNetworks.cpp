/*
 * Makes test cases by changing the city's street list at random. RandomNetworks reads the layout
 * once and gives each case a Network with its own copy of the streets and its own seed. ChangeOnce
 * picks one kind of change, which edits the JSON in place, adds a sentence to `done` and sets the
 * drive. A change that finds nothing to work on leaves all three as they were, so the caller goes
 * on until `done` is long enough.
 */
#include "tests/kit/RandomNetworks.h"

#include <random>

#include "engine/storage/Files.h"

namespace FieldWalk {
namespace {

using Point = std::array<float, 2>;

/// One network, changed in turn, with what was done and a place to drive from.
class Network {
public:
    Network(const Node& streets, uint64_t seed) : streets_(streets), random_(seed) {}

    void ChangeOnce() {
        switch (Pick(6)) {
            case 0: return Add();
            case 1: return Remove();
            case 2: return Cut();
            case 3: return Join();
            case 4: return MoveOne();
            default: return MoveJunction();
        }
    }

    Node streets_;
    std::vector<std::string> done;
    // Each change overwrites this, so the case drives by the last one.
    std::optional<std::pair<Point, Point>> drive;

private:
    // From 0 to count - 1. A count of 0 would wrap around, so callers need something to pick from.
    size_t Pick(size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random_); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }
    Point PointOf(size_t street, size_t point) const { return streets_[street]["points"][point].get<Point>(); }
    size_t Points(size_t street) const { return streets_[street]["points"].size(); }
    /// A point of any street.
    std::pair<size_t, size_t> AnyPoint() {
        const size_t street = Pick(streets_.size());
        return {street, Pick(Points(street))};
    }
    // The distance is at least a quarter of the reach, so that rounding to whole numbers cannot
    // bring the point back to where it was: with a reach of 12 it moves by 3 to 12 before
    // rounding.
    Point Near(Point place, float reach) {
        const float angle = Between(0, 2 * kPi), distance = Between(reach / 4, reach);
        return {std::round(place[0] + distance * std::sin(angle)), std::round(place[1] + distance * std::cos(angle))};
    }
    static std::string Text(Point place) { return fmt::format("({}, {})", place[0], place[1]); }
    void DriveAlong(Point from, Point to) { drive = {from, to}; }

    void Add() {
        const auto [street, point] = AnyPoint();
        const Point from = PointOf(street, point);
        Node points = Node::array({from});
        Point to;
        if (Pick(2) == 0) {
            // On to a point of another street, through a bend or straight.
            const auto [other, at] = AnyPoint();
            to = PointOf(other, at);
            // Both picks may hit the same place, or places too far apart for one street. Nothing
            // has been changed yet, so giving up here is harmless.
            if (to == from || std::hypot(to[0] - from[0], to[1] - from[1]) > 300) return;
            if (Pick(2) == 0) points.push_back(Near({(from[0] + to[0]) / 2, (from[1] + to[1]) / 2}, 30));
        } else {
            to = Near(from, 160);  // a dead end
        }
        points.push_back(to);
        const std::string name = fmt::format("Random Street {}", streets_.size());
        streets_.push_back({{"name", name}, {"roadClass", Pick(4) == 0 ? "Avenue" : "Street"}, {"points", points}});
        done.push_back(fmt::format("added '{}' from {} to {}", name, Text(from), Text(to)));
        // Point 1 is the bend if there is one, and otherwise the far end.
        DriveAlong(from, points[1].get<Point>());
    }

    void Remove() {
        // One street must stay, since the other changes pick from the list.
        if (streets_.size() < 2) return;
        const size_t street = Pick(streets_.size());
        done.push_back(fmt::format("removed '{}'", streets_[street]["name"].get<std::string>()));
        // Taken before the erase, after which this index means another street or none. The drive
        // leads from where the street began to the first point of the list's first street.
        const Point at = PointOf(street, 0);
        streets_.erase(street);
        DriveAlong(at, PointOf(0, 0));
    }

    void Cut() {
        const size_t street = Pick(streets_.size()), count = Points(street);
        if (count < 3) return;
        // An inner point, so that both halves keep at least two points. Of 5 points, `at` is 1 to
        // 3; with 2, the street keeps points 0 to 2 and the rest gets 2 to 4. Both hold the point
        // of the cut and so still meet there.
        const size_t at = 1 + Pick(count - 2);
        Node& points = streets_[street]["points"];
        Node rest = Node::array();
        for (size_t i = at; i < count; ++i) rest.push_back(points[i]);
        points.erase(points.begin() + at + 1, points.end());
        // Copies, since the push_back below may move the streets in memory; `points` must not be
        // used after it either.
        const std::string own = streets_[street]["name"], name = Pick(2) == 0 ? own : own + " North";
        streets_.push_back(
            {{"name", name}, {"roadClass", streets_[street].value("roadClass", "Street")}, {"points", rest}});
        done.push_back(fmt::format("cut '{}' at {} into '{}'", own, Text(rest[0].get<Point>()), name));
        DriveAlong(PointOf(street, at - 1), rest[0].get<Point>());
    }

    void Join() {
        const size_t street = Pick(streets_.size());
        const Point end = PointOf(street, Points(street) - 1);
        // A point of another street near its end, which this one does not pass already.
        std::vector<Point> near;
        // A place that several streets share is listed once for each of them, and so is picked
        // more often.
        for (size_t other = 0; other < streets_.size(); ++other)
            for (size_t i = 0; i < Points(other) && other != street; ++i)
                if (const Point to = PointOf(other, i);
                    std::hypot(to[0] - end[0], to[1] - end[1]) < 250 &&
                    std::ranges::find(streets_[street]["points"], Node(to)) == streets_[street]["points"].end())
                    near.push_back(to);
        if (near.empty()) return;
        const Point to = near[Pick(near.size())];
        streets_[street]["points"].push_back(to);
        done.push_back(
            fmt::format("joined the end of '{}' on to {}", streets_[street]["name"].get<std::string>(), Text(to)));
        DriveAlong(end, to);
    }

    void MoveOne() {
        const auto [street, point] = AnyPoint();
        // Half of the moves are slight, by 3 to 12, and half go further, by 15 to 60. Other
        // streets through the old place keep their point there.
        const Point from = PointOf(street, point), to = Near(from, Pick(2) == 0 ? 12 : 60);
        streets_[street]["points"][point] = to;
        done.push_back(fmt::format("moved point {} of '{}' from {} to {}", point,
                                   streets_[street]["name"].get<std::string>(), Text(from), Text(to)));
        // Comes from the neighbouring point: the one before, or point 1 when the street's first
        // point was moved.
        DriveAlong(PointOf(street, point == 0 ? 1 : point - 1), to);
    }

    /// A point and every street's point on it.
    void MoveJunction() {
        const auto [street, point] = AnyPoint();
        // `from` is a copy, so it still names the old place while the loop overwrites the points
        // that equal it.
        const Point from = PointOf(street, point), to = Near(from, 40);
        for (Node& each : streets_)
            for (Node& place : each["points"])
                if (place.get<Point>() == from) place = to;
        done.push_back(fmt::format("moved {} and every street through it to {}", Text(from), Text(to)));
        // Read after the move, so a neighbour that lay on the same place is taken where it is now.
        DriveAlong(PointOf(street, point == 0 ? 1 : point - 1), to);
    }

    std::mt19937_64 random_;
};

}  // namespace

std::vector<Case> RandomNetworks(uint64_t seed, size_t count) {
    const auto text = Files::Read(Files::AssetFolder() / "CityLayout.json", Resources::kLargestFile);
    if (!text) throw std::runtime_error("cannot read the city's layout");
    const auto layout = std::make_shared<const Node>(Node::parse(*text));
    std::mt19937_64 seeds(seed);
    std::vector<Case> cases;
    for (size_t i = 0; i < count; ++i) {
        // Each network draws one seed of its own, however many numbers its changes use. So the
        // first 3 of 10 networks are the same as when only 3 are asked for.
        Network network(layout->at("streets"), seeds());
        // Networks 0, 1 and 2 get one, two and three changes, network 3 one again. Only changes
        // that took place count.
        for (size_t changes = 1 + i % 3; network.done.size() < changes;) network.ChangeOnce();
        Case c{.file = "CityLayout",
               .field = "streets",
               .change = fmt::format("network {} of seed {}: {}", i, seed, fmt::join(network.done, "; ")),
               .base = layout,
               .pointer = "/streets",
               .value = network.streets_};
        if (network.drive)
            c.drive = std::pair(Vec2(network.drive->first[0], network.drive->first[1]),
                                Vec2(network.drive->second[0], network.drive->second[1]));
        cases.push_back(std::move(c));
    }
    return cases;
}

}  // namespace FieldWalk
