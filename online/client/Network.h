#pragma once

#include <functional>
#include <set>

#include "engine/scene/SceneObject.h"
#include "engine/scene/System.h"
#include "online/client/NetView.h"
#include "online/client/RoomClient.h"

/// The game's client of the room service, which outlives scenes: all of `RoomClient`, and the room's objects, streams
/// and levels. It runs with the frame, in real time.
///
/// When a room ends for this client, the objects of others go at the end of the frame. Its own stay until the listeners
/// have heard that the room was left or rejoined, so that they can carry state over, and go at the end of that frame.
class Network final : public RoomClient, public System, private Tracked {
public:
    /// Which of the objects that other members create from a template this client builds. Each object counts for its
    /// owner: an actor, or `Protocol::kRoom` for those that the master makes for the room.
    struct Admission {
        /// Templates of one kind count together; empty for a kind of this template alone.
        std::string kind;
        /// How many objects of the kind that owner may have here at once, asked at each creation. None: any number.
        std::function<int(int owner)> allowance;
    };

    Network();

    bool followMasterLevel = true;  ///< whether the master's `LoadLevel` moves this client

    /// Lets the template of that resource name be created in rooms, by that name or by its last part. Of what others
    /// create, only what `admission` allows is built. The rest leaves nothing here, so that calls and streams for it
    /// are ignored, and each sender gets one warning.
    void AllowTemplate(const std::string& resourceName, Admission admission = {});
    /// Creates an object of this player on every client, and gives the one here. Null, with an error in the log,
    /// outside a room and for a template that is not allowed or has no view at its root.
    SceneObject* Instantiate(std::string_view templateName, const Pose& pose);
    /// For the master: an object that stays when it leaves, and that each master in turn controls.
    SceneObject* InstantiateForRoom(std::string_view templateName, const Pose& pose);
    /// Destroys an object that this client controls on every client; here at the end of the frame. An object that is
    /// not shared is simply destroyed, and one that another controls is left alone, with a warning.
    void Destroy(SceneObject* object);

    /// Loads a scene; the master does it for the whole room, whose objects and buffered calls go. False if there is
    /// none.
    bool LoadLevel(int sceneIndex);

private:
    friend class NetView;

    struct Entry {
        Ref<NetView> view;
        int owner = Protocol::kRoom;  ///< for when the view is gone
        std::string kind;             ///< of an object's template; empty for a scene view
    };

    void OnFrameStart() override { Update(); }
    void OnLateFrame() override;
    bool IsLoading() const override { return loading_; }
    void OnRoomLost() override;
    void OnRoomSettled() override;
    void Handle(const Wire::Create& notice) override;
    void Handle(const Wire::Destroy& notice) override;
    void Handle(const Wire::SetOwner& notice) override;
    void Handle(const Wire::Called& notice) override;
    void Handle(const Wire::Streamed& notice) override;
    void Handle(const Wire::LoadLevel& notice) override;

    NetView* FindView(int viewId) const;
    void NumberSceneViews(std::span<SceneObject* const> roots);
    SceneObject* Create(std::string_view templateName, const Pose& pose, int owner);
    SceneObject& Build(const Wire::Create& creation);
    const NetView* TemplateView(const std::string& resourceName) const;
    /// Why another member's creation, named by its resource, is not built here; null if it is.
    const char* Refusal(const Wire::Create& creation) const;
    void Refuse(const Wire::Create& creation, const char* reason);
    const std::string& KindOf(const std::string& resourceName) const;
    int NextViewId();
    void Release(NetView& view);
    void ReportDestroyedObjects();
    void WriteStreams();
    void WriteFrames(NetView& view, Wire::Streams& batch);
    void SendBatch(Wire::Streams& batch);

    std::map<std::string, std::string, std::less<>> templates_;  ///< each allowed name, with its resource's
    std::map<std::string, Admission, std::less<>> admissions_;   ///< by resource name
    std::set<int> warned_;  ///< actors whose creations have been dropped in this room
    std::map<int, Entry> views_;
    std::vector<Ref<SceneObject>> leftovers_;  ///< own objects of a room that has ended
    NetStream stream_;
    size_t batchBytes_ = 0;
    int lastSerial_ = 0;
    double nextStreams_ = 0;
    bool loading_ = false;
};

inline Network& Net() { return Service<Network>(); }
