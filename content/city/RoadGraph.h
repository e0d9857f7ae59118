#pragma once

#include "content/city/CityLayout.h"
#include "content/city/Polyline.h"
#include "engine/scene/Mesh.h"

/// The city's roads, from which their meshes, the traffic lanes, the navigation mesh, mission routes and the minimap
/// all come. Roads are level, at y = 0, and traffic keeps to the right. Records name each other by index.
class RoadGraph {
public:
    /// The stretch of a street between two junctions.
    struct Road {
        std::string street;
        int streetIndex;              ///< in the layout's `streets`
        std::array<size_t, 2> point;  ///< of that street, at `from` and at `to`
        RoadClass roadClass;
        CityLayout::Profile profile;
        int from, to;         ///< junctions
        Polyline centreLine;  ///< from the middle of one junction to the middle of the other
        Polyline span;        ///< the part of it between the junctions' edges
    };
    /// There are no lane changes, so the ring road has one lane each way that only goes round.
    struct Lane {
        int road;
        int from, to;            ///< junctions
        int index;               ///< 0 beside the centre line, counting towards the kerb
        Polyline points;         ///< in driving order, from one junction's edge to the next's
        std::vector<int> turns;  ///< the ways on from its end; at least one, and straight on first
    };
    /// Crosses a junction from the last point of one lane to the first of another.
    struct Turn {
        enum class Kind { Straight, Right, Left, Round };  ///< round a dead end's turning circle
        Kind kind;
        int from, to;  ///< lanes
        Polyline points;
    };
    /// Where a road meets a junction.
    struct Arm {
        int road;
        Pose mouth;  ///< on the centre line at the junction's edge, facing away from the junction
        std::vector<int> lanesIn, lanesOut;  ///< from the centre line to the kerb
        Pose stopLine;                       ///< the middle of the lanes in, facing as they drive
        float stopLineWidth;
        Pose signalPole;  ///< on the pavement to the right of the stop line, facing the waiting drivers
        int phase;        ///< 0 or 1: arms of one phase can have green together
        Polyline corner;  ///< the kerb from this arm's mouth round to the next arm's
    };
    struct Junction {
        Vec3 position;
        std::vector<Arm> arms;  ///< clockwise; one at a dead end, which ends in a turning circle
        bool hasLights = false;
        float size = 0;  ///< m from its middle to the farthest point of its kerbs: a place within it is on the crossing
    };

    static constexpr float kStopLineSetback = 5.5f;  ///< m before a junction's edge, which leaves room for a crossing
    /// How far a dead end's turning circle reaches beyond its road's kerbs, so that a car turns round in one sweep.
    static constexpr float kTurningRoom = 6;  ///< m

    /// The radius of a dead end's turning circle, round the street's last point, for a road of that width.
    static float TurningCircle(float width) { return width / 2 + kTurningRoom; }

    static const RoadGraph& OfCity();
    explicit RoadGraph(const CityLayout& layout);

    std::vector<Junction> junctions;
    std::vector<Road> roads;
    std::vector<Lane> lanes;
    std::vector<Turn> turns;
    /// The kerb round each block: a clockwise loop, so with the pavement on its right.
    std::vector<Polyline> blocks;
    /// The ring road's outer kerb, also with the pavement on its right.
    Polyline outerKerb;

    int JunctionNear(Vec3 point) const;
    int LaneNear(Vec3 point) const;
    /// The nearest place on a lane, facing as its traffic drives.
    Pose LanePoseNear(Vec3 point) const;
    /// The shortest way through the junctions in turn, along centre lines, rounded at the corners and without U-turns.
    /// If it ends where it began it is a loop. `Polylines::Offset` moves it into a lane; `Resampled` spaces it evenly.
    Polyline Route(const std::vector<int>& stops) const;
    /// All roads and junctions from kerb to kerb, facing up.
    Shared<Mesh> Surface() const;

private:
    void AddStreet(const CityLayout& layout, int index);
    void TrimRoads(float cornerRadius);
    void AddLanes(int road);
    void FinishJunction(int junction, float kerbHeight);
    void Link(Turn::Kind kind, const Arm& in, int from, const Arm& out, int to);
    void AddTurns(const Arm& in, const Arm& out);
    /// For each lane that no turn leaves yet: round a dead end, or on to the arm most nearly ahead.
    void AddWaysOn(int junction);
    void TraceBlocks();

    int OtherEnd(int road, int junction) const { return roads[road].from + roads[road].to - junction; }
    size_t ArmIndex(int junction, int road) const;
    /// A road's span as driven away from one of its junctions.
    Polyline SpanFrom(int junction, int road) const;
    /// Without the closed roads, unless there is no way but them: out of a dead end, the way back.
    std::vector<int> ShortestRoads(int from, int to, std::array<int, 2> closedRoads) const;
    /// From one pose at a junction to another facing the other way: round a dead end's turning circle, or round the
    /// middle of a junction.
    Polyline TurnRound(int junction, const Pose& in, const Pose& out) const;
};
