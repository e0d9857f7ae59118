#pragma once

#include "engine/navigation/NavMesh.h"

/// The way between two moving points. It searches only when one of them leaves the corridor found before.
class NavRoute {
public:
    void Update(const NavMesh& mesh, const NavMesh::Spot& from, const NavMesh::Spot& to);
    void Clear() { corridor_.clear(); }

    /// The goal cannot be reached, and the line ends as near to it as it can.
    bool IsPartial() const { return !corridor_.empty() && corridor_.back() != goal_; }
    const std::vector<Vec3>& Line() const { return line_; }
    int SearchCount() const { return searchCount_; }

private:
    bool Trim(NavMesh::Polygon from, NavMesh::Polygon to);
    void Replan(const NavMesh& mesh, const NavMesh::Spot& from, const NavMesh::Spot& to);
    bool Patch(const NavMesh& mesh, const NavMesh::Spot& from, const NavMesh::Spot& to);
    float LengthOf(const NavMesh& mesh, const NavMesh::Corridor& corridor, Vec3 from, Vec3 to);

    NavMesh::Corridor corridor_, patched_;
    NavMesh::Polygon goal_ = 0;
    std::vector<Vec3> line_;
    int searchCount_ = 0;
};
