/*
 * Decides who controls a view, passes remote calls between an object and its copies, and gathers
 * the components whose state is streamed. Send hands a call to the room and, where this copy is a
 * target too, runs it through Receive, which also takes the calls that come from the room. Control
 * follows role_, owner_ and the present master, so it can change without the view being touched.
 * Network sets the role and ids.
 */
#include "online/client/NetView.h"

#include "engine/core/Log.h"
#include "online/client/Network.h"

namespace {

/// FNV-1a, folded to what travels in three bytes.
int KeyOf(std::string_view className) {
    // Folding the high half into the low one keeps a key within 0..65535. Two classes may still
    // meet on one key, which Observe settles.
    uint32_t hash = 2166136261u;
    for (char letter : className) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return static_cast<int>((hash ^ hash >> 16) & 0xFFFF);
}

const char* Explain(NetCalls::Outcome outcome) {
    switch (outcome) {
        case NetCalls::Outcome::Forbidden: return "the sender may not make it";
        case NetCalls::Outcome::Malformed: return "its arguments are wrong";
        // Receive asks only if the call did not run, so this stands for Unknown.
        default: return "nothing handles it";
    }
}

}  // namespace

// The client has to exist by the time a scene is built, to number its views.
NetView::NetView() { Net(); }

NetView* NetView::Find(int viewId) { return Net().FindView(viewId); }

void NetView::OnCreate() {
    // A clone copies viewId_ and owner_ as fields but not role_, so it would otherwise carry the
    // id of its source. A view that Network has already given a role keeps both.
    if (role_ == Role::Local) viewId_ = owner_ = 0;
}

bool NetView::IsMine() const {
    switch (role_) {
        case Role::Scene: return !Net().InRoom() || Net().IsMaster();
        case Role::Object: return owner_ == Protocol::kRoom ? Net().IsMaster() : owner_ == Net().LocalActor();
        // Local and FormerlyMine count as this client's.
        default: return role_ != Role::FormerlyOthers;
    }
}

bool NetView::IsControlledBy(int actor) const {
    const NetPlayer* master = Net().Master();
    const bool isMaster = master && master->actor == actor;
    switch (role_) {
        case Role::Scene: return isMaster;
        case Role::Object: return owner_ == Protocol::kRoom ? isMaster : owner_ == actor;
        default: return false;
    }
}

bool NetView::CanSend() const { return (role_ == Role::Scene || role_ == Role::Object) && Net().InRoom(); }

void NetView::RequestOwnership() { TransferOwnership(Net().LocalActor()); }

void NetView::TransferOwnership(int actor) {
    // owner_ stays as it is here; it changes when the SetOwner notice arrives.
    if (!CanSend() || actor == owner_) return;
    if (transferable && role_ == Role::Object && IsMine())
        Net().SendToRoom(Wire::SetOwner{viewId_, actor});
    else
        Log::Warning("Network: {} cannot be given to actor {} from here.", Object().name, actor);
}

void NetView::Send(std::string_view name, To target, int actor, NetValues arguments) {
    Network& net = Net();
    const NetMessageInfo info{net.LocalActor(), net.RoomTime(), net.IsMaster(), IsMine()};
    // A call meant for this client alone skips the server and runs at once. Otherwise a failed
    // send also keeps it from running here.
    const bool onlyHere = target == To::Master ? info.fromMaster : target == To::Player && actor == info.sender;
    const Wire::Request call = Wire::Call{viewId_, std::string(name), std::move(arguments), target, actor, info.sentAt};
    if (!onlyHere && !net.SendToRoom(call)) return;
    if (onlyHere || target == To::All || target == To::AllBuffered)
        Receive(name, std::get<Wire::Call>(call).arguments, info);
}

void NetView::Receive(std::string_view name, const NetValues& arguments, const NetMessageInfo& info) {
    auto outcome = NetCalls::Outcome::Unknown;
    // Walks a copy of the list, because a handler may add or remove components; IsAlive then skips
    // those destroyed on the way.
    for (Component* component : std::vector(Object().Components())) {
        auto* callable = component->IsAlive() ? component->As<NetCallable>() : nullptr;
        if (!callable) continue;
        NetCalls calls(*component, name, arguments, info);
        callable->ListCalls(calls);
        // The enum is ordered so that the best result wins: Forbidden from one component and Ran
        // from another gives Ran, and no warning.
        outcome = std::max(outcome, calls.Result());
    }
    if (outcome != NetCalls::Outcome::Ran)
        Log::Warning("Network: dropped the call {:?} of actor {} to {}: {}.", name, info.sender, Object().name,
                     Explain(outcome));
}

void NetView::Observe(Component& component) {
    std::erase_if(observed_, [](const Observed& entry) { return !entry.component; });
    const auto isIt = [&component](const Observed& entry) { return entry.component == &component; };
    if (!component.As<NetObserved>() || std::ranges::any_of(observed_, isIt)) return;
    int key = KeyOf(component.Type().name);
    while (std::ranges::count(observed_, key, &Observed::key)) ++key;
    // A taken key moves up to the next free one: with 500 in use, a second component of that class
    // gets 501.
    observed_.push_back({&component, key});
}

const std::vector<NetView::Observed>& NetView::AllObserved() {
    // The flag is set before the search, so it happens once. Components under a nested view belong
    // to that one, and those observed earlier by hand are not added twice.
    if (!std::exchange(searched_, true))
        for (Component* component : Object().GetAllInChildren<Component>(Search::InactiveToo))
            if (component->As<NetObserved>() && component->Object().GetInParents<NetView>(Search::InactiveToo) == this)
                Observe(*component);
    return observed_;
}
