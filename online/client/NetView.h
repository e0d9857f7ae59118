#pragma once

#include "online/client/NetCalls.h"
#include "online/client/NetStream.h"

/// Ties an object to its copies on the room's other clients: they share an id, remote calls and streams.
///
/// A view that a scene is built with has its id before the scene's hooks run, and the master controls it. A view at the
/// root of a network template gets its id and owner from `Net().Instantiate`. Any other has the id 0 and stays local.
class NetView : public Component {
    COMPONENT(NetView, Component)
public:
    static constexpr int kOrder = kEngineOrder;

    bool transferable = false;  ///< in a network template: whether the object can be taken and handed over

    NetView();
    /// Active or not; null if there is none.
    static NetView* Find(int viewId);

    int ViewId() const { return role_ == Role::Local ? 0 : viewId_; }
    /// The owner's actor number; 0 for a view that is the scene's, the room's or local.
    int Owner() const { return role_ == Role::Local ? 0 : owner_; }
    /// This client controls it: as its owner, as the master if it has none, or because it is shared with nobody.
    bool IsMine() const;
    /// Whether that actor controls it in the room: as its owner, or as the master if it has none.
    bool IsControlledBy(int actor) const;

    /// Only the client that controls a transferable object hands it on, so that the master takes one that the room
    /// holds, and the owner gives its own away. Both take effect when the server has agreed.
    void RequestOwnership();
    void TransferOwnership(int actor);

    /// Runs the named call on the components of this object's copies; on this one at once, if it is among them.
    /// Outside a room, and on a local view, it does nothing.
    template <class... Args>
    void Call(std::string_view name, To target, const Args&... args) {
        if (CanSend()) Send(name, target, 0, {NetTypes::ToValue(args)...});
    }
    template <class... Args>
    void CallPlayer(std::string_view name, int actor, const Args&... args) {
        if (CanSend()) Send(name, To::Player, actor, {NetTypes::ToValue(args)...});
    }

    /// Adds a `NetObserved` component to the stream, unless it is in it.
    void Observe(Component& component);

    FIELDS(transferable, viewId_, owner_)

private:
    friend class Network;

    /// Not a field, so that a clone is local whatever it was cloned from. A former object's fields stay as they were.
    enum class Role { Local, Scene, Object, FormerlyMine, FormerlyOthers };
    struct Observed {
        Ref<Component> component;
        int key;  ///< names its frames, the same on every copy in whatever order the components joined
    };

    void OnCreate() override;
    bool CanSend() const;
    void Send(std::string_view name, To target, int actor, NetValues arguments);
    void Receive(std::string_view name, const NetValues& arguments, const NetMessageInfo& info);
    const std::vector<Observed>& AllObserved();

    int viewId_ = 0, owner_ = 0;
    Role role_ = Role::Local;
    std::vector<Observed> observed_;
    bool searched_ = false;
};
