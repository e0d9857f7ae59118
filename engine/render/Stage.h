#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Services.h"

class Camera;
class Decal;
class Environment;
class LensFlare;
class Light;
class MeshRenderer;
class OverlaySource;
class ParticleEmitter;
class PostVolume;

/// A set that is quick to join, leave and walk. Leaving moves the last member into the gap.
template <class T>
class Roster {
public:
    /// Told of changes, for whoever keeps something for each member.
    class Watcher {
    public:
        virtual void OnJoined(T& member) = 0;
        virtual void OnLeft(T& member) = 0;

    protected:
        ~Watcher() = default;
    };

    Watcher* watcher = nullptr;

    void Add(T& member) {
        if (!places_.emplace(&member, members_.size()).second) return;
        members_.push_back(&member);
        if (watcher) watcher->OnJoined(member);
    }
    void Remove(T& member) {
        const auto found = places_.find(&member);
        if (found == places_.end()) return;
        places_[members_.back()] = found->second;
        members_[found->second] = members_.back();
        members_.pop_back();
        places_.erase(found);
        if (watcher) watcher->OnLeft(member);
    }

    const std::vector<T*>& Members() const { return members_; }
    auto begin() const { return members_.begin(); }
    auto end() const { return members_.end(); }

private:
    std::vector<T*> members_;
    std::unordered_map<const T*, size_t> places_;
};

/// The running components that take part in drawing. Internal to the renderer.
struct Stage {
    Roster<Camera> cameras;
    Roster<MeshRenderer> meshes;
    Roster<Light> lights;
    Roster<Environment> environments;
    Roster<PostVolume> postVolumes;
    Roster<Decal> decals;
    Roster<LensFlare> flares;
    Roster<ParticleEmitter> emitters;
    Roster<OverlaySource> overlays;
};
