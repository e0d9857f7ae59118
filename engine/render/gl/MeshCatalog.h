#pragma once

#include <map>
#include <unordered_map>

#include "engine/render/Stage.h"
#include "engine/render/gl/GeometryPool.h"

class Frustum;
class View;

/// A run of triangles that is to be drawn with one material.
struct MeshPart {
    const Material* material;
    std::span<const uint32_t> indices;  ///< counted from `firstVertex`
    uint32_t firstVertex;
    Bounds bounds;
    float distance;
    int layer;
    bool mirrored, castsShadows;
};

/// Knows every running mesh renderer, and finds the parts that a pass has to draw. A mesh goes into the pool when it is
/// first seen, and leaves it with its renderer.
class MeshCatalog : Roster<MeshRenderer>::Watcher {
public:
    enum class Pass { Camera, Shadow };

    explicit MeshCatalog(GeometryPool& pool);
    MeshCatalog(const MeshCatalog&) = delete;
    virtual ~MeshCatalog();

    /// Once a frame, before any search.
    void Refresh();
    /// Replaces `parts`, and brings their rows of the surface table up to date.
    void Find(const View& view, Pass pass, std::vector<MeshPart>& parts);

private:
    struct Entry;
    struct Group {
        Bounds bounds;
        std::vector<Entry*> entries;
    };
    struct Entry {
        const MeshRenderer* renderer = nullptr;
        Group* group = nullptr;
        size_t placeInGroup = 0;
        Bounds bounds;
        Shared<const PackedMesh> packed;
        GeometryPool::Place place;
    };
    struct Search {
        const View& view;
        Pass pass;
        const Frustum& frustum;
        std::vector<MeshPart>& parts;

        bool Wants(const MeshRenderer& renderer, const Bounds& bounds) const;
    };

    void OnJoined(MeshRenderer& renderer) override;
    void OnLeft(MeshRenderer& renderer) override;
    static void Enter(Entry& entry, Group& group);
    static void Leave(Entry& entry);

    void FindIn(const Group& group, const Search& search);
    void AddParts(const Entry& entry, const Search& search);
    void Load(Entry& entry);

    GeometryPool& pool_;
    std::unordered_map<const MeshRenderer*, Entry> entries_;
    Group moving_;  ///< newcomers start here too
    std::map<std::pair<int, int>, Group> cells_;
    std::map<std::pair<const Mesh*, bool>, std::weak_ptr<const PackedMesh>> packed_;  ///< by mesh and `IsCut`
    bool somethingLeft_ = false;
};
