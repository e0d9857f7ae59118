/*
 * Sorts vertices into boxes that split in eight when they overfill, and searches them by skipping
 * boxes that lie too far off.
 */
#include "vehicle/Scripts/Others/Motra_Octree.h"

#include <utility>

namespace {

struct Nearest {
    Vec3 vertex;
    float distanceSquared = std::numeric_limits<float>::infinity();
};

void Descend(const Motra_OctreeNode& node, Vec3 point, Nearest& nearest) {
    // No vertex in a box is nearer than the box itself. The infinite start distance lets the first
    // box through.
    if (LengthSquared(node.bounds.ClosestPoint(point) - point) >= nearest.distanceSquared) return;
    for (Vec3 vertex : node.vertices)
        if (const float squared = LengthSquared(vertex - point); squared < nearest.distanceSquared)
            nearest = {vertex, squared};
    for (const Motra_OctreeNode& child : node.children) Descend(child, point, nearest);
}

}  // namespace

Vec3 Motra_Octree::FindNearestVertex(Vec3 point) const {
    Nearest nearest;
    Descend(root, point, nearest);
    return nearest.vertex;
}

void Motra_Octree::Insert(Motra_OctreeNode& node, Vec3 vertex, int depth) {
    if (!node.IsLeaf()) {
        // A vertex above the center in x and z but not y goes to child 1 + 4 = 5; one exactly on
        // the center goes to 0.
        const glm::bvec3 upper = glm::greaterThan(vertex, node.bounds.Center());
        return Insert(node.children[upper.x + 2 * upper.y + 4 * upper.z], vertex, depth + 1);
    }
    node.vertices.push_back(vertex);
    // The depth limit ends the splitting for vertices that coincide and can never be parted.
    if (node.vertices.size() <= maxVerticesPerNode || depth >= maxDepth) return;
    Subdivide(node);
    // The node has children now, so the same call passes the vertices on down.
    for (Vec3 held : std::exchange(node.vertices, {})) Insert(node, held, depth);
}

void Motra_Octree::Subdivide(Motra_OctreeNode& node) {
    const Vec3 center = node.bounds.Center();
    node.children.resize(8);
    for (int i = 0; i < 8; ++i) {
        // Same bits as in `Insert`: 1 for x, 2 for y, 4 for z.
        const glm::bvec3 upper(i & 1, i & 2, i & 4);
        node.children[i].bounds = {glm::mix(node.bounds.min, center, upper), glm::mix(center, node.bounds.max, upper)};
    }
}
