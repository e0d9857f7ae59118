#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/city/RoadGraph.h"

/// What a lane leads on to, followed from every lane: every road is reached both ways.
inline void ExpectEveryRoadReachedBothWays(const RoadGraph& graph, const std::string& shape) {
    for (int start = 0; start < std::ssize(graph.lanes); ++start) {
        ASSERT_FALSE(graph.lanes[start].turns.empty()) << shape;
        // The ring road's lanes only go round.
        if (graph.roads[graph.lanes[start].road].roadClass == RoadClass::Ring) continue;
        std::set<int> reached;
        for (std::vector<int> open{start}; !open.empty();) {
            const int lane = open.back();
            open.pop_back();
            for (int turn : graph.lanes[lane].turns)
                if (reached.insert(graph.turns[turn].to).second) open.push_back(graph.turns[turn].to);
        }
        std::set<std::pair<int, int>> ways;
        for (int lane : reached) ways.insert({graph.lanes[lane].road, graph.lanes[lane].from});
        ASSERT_EQ(ways.size(), 2 * graph.roads.size())
            << shape << ", from " << graph.roads[graph.lanes[start].road].street;
    }
}
