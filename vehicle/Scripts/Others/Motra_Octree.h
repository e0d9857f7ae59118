#pragma once

#include <vector>

#include "engine/core/Bounds.h"

struct Motra_OctreeNode {
    Bounds bounds;
    std::vector<Vec3> vertices;              ///< only in a leaf
    std::vector<Motra_OctreeNode> children;  ///< none or eight

    bool IsLeaf() const { return children.empty(); }
};

/// A mesh's vertices, sorted so that the one nearest to a point is found without looking at all.
class Motra_Octree {
public:
    Motra_OctreeNode root;
    int maxDepth = 20;
    size_t maxVerticesPerNode = 5000;

    explicit Motra_Octree(const Bounds& bounds) { root.bounds = bounds; }

    /// The vertex must lie within the bounds.
    void Insert(Vec3 vertex) { Insert(root, vertex, 0); }
    /// Zero for an empty tree.
    Vec3 FindNearestVertex(Vec3 point) const;

private:
    void Insert(Motra_OctreeNode& node, Vec3 vertex, int depth);
    static void Subdivide(Motra_OctreeNode& node);
};
