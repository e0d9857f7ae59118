/*
 * Keeps the room's objects in step with the server's notices, through views_, which maps each id
 * to its view, owner and template kind. Scene views take the low ids in building order, while
 * created objects take ids from the range of the actor that made them. Local creations are sent
 * and then built; those of others pass Refusal first. An entry can outlive its view, which is how
 * a vanished object of this player is still reported. Leaving a room clears the created objects
 * but not the scene's views.
 */
#include "online/client/Network.h"

#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

using namespace Protocol;

// loading_ is set when a level load starts and holds until onLoaded; IsLoading hands it to
// RoomClient.
Network::Network() : System(Rank::Network) {
    Tracked* const self = this;
    Scenes::onBuilt.Subscribe(self, [this](std::span<SceneObject* const> roots) { NumberSceneViews(roots); });
    Scenes::onLoaded.Subscribe(self, [this] {
        loading_ = false;
        GiveUpLostRoom();  // the new scene never heard of it
    });
}

// Views

NetView* Network::FindView(int viewId) const {
    const auto found = views_.find(viewId);
    return found == views_.end() ? nullptr : found->second.view.Get();
}

/// A builder makes the same tree on every client, so a view's place in it serves as the id.
void Network::NumberSceneViews(std::span<SceneObject* const> roots) {
    // Scene ids sort before those of created objects, so the old ones are all at the front of the
    // map. A view that survived the load turns local, as its number now goes to another.
    for (; !views_.empty() && IsSceneView(views_.begin()->first); views_.erase(views_.begin()))
        if (NetView* keptAcrossLoad = views_.begin()->second.view) keptAcrossLoad->role_ = NetView::Role::Local;

    int viewId = 0;
    for (SceneObject* root : roots) {
        // Inactive views are counted too, since activity may differ between clients. Two roots
        // with two views and one view give the ids 1, 2 and 3.
        for (NetView* view : root->GetAllInChildren<NetView>(Search::InactiveToo)) {
            view->role_ = NetView::Role::Scene;
            view->viewId_ = ++viewId;
            views_[viewId] = {view};
        }
    }
}

void Network::Handle(const Wire::Called& notice) {
    if (NetView* view = FindView(notice.view)) view->Receive(notice.name, notice.arguments, notice.info);
}

// Objects

void Network::AllowTemplate(const std::string& resourceName, Admission admission) {
    templates_[resourceName] = resourceName;
    // The last part is a short name, and the first template to claim it keeps it: after
    // "props/Crate", allowing "old/Crate" leaves "Crate" with the former. A name without a slash
    // is its own last part.
    templates_.try_emplace(resourceName.substr(resourceName.rfind('/') + 1), resourceName);
    if (admission.kind.empty()) admission.kind = resourceName;
    admissions_[resourceName] = std::move(admission);
}

const std::string& Network::KindOf(const std::string& resourceName) const {
    // Returned by reference, so the empty name must outlive the call.
    static const std::string kNone;
    const auto found = admissions_.find(resourceName);
    return found == admissions_.end() ? kNone : found->second.kind;
}

const NetView* Network::TemplateView(const std::string& resourceName) const {
    // A name that was not allowed never reaches the resource loader, whatever another member
    // sends.
    const auto source = templates_.contains(resourceName) ? Resources::Load<Template>(resourceName) : nullptr;
    return source ? source->Root().Get<NetView>() : nullptr;
}

SceneObject* Network::Instantiate(std::string_view templateName, const Pose& pose) {
    return Create(templateName, pose, LocalActor());
}

SceneObject* Network::InstantiateForRoom(std::string_view templateName, const Pose& pose) {
    return Create(templateName, pose, kRoom);
}

SceneObject* Network::Create(std::string_view templateName, const Pose& pose, int owner) {
    const auto name = templates_.find(templateName);
    const NetView* model = name == templates_.end() ? nullptr : TemplateView(name->second);
    // The first obstacle that applies is reported. The limit on views also guarantees that
    // NextViewId finds a free id and its loop ends.
    const char* const obstacle = !InRoom()                         ? "not in a room"
                                 : owner == kRoom && !IsMaster()   ? "only the master creates for the room"
                                 : !model                          ? "it is not a network template"
                                 : views_.size() >= kViewsPerActor ? "there are too many views"
                                                                   : nullptr;
    if (obstacle) {
        Log::Error("Network: cannot create '{}': {}.", templateName, obstacle);
        return nullptr;
    }
    // Sent first, because the object's creation hooks may already make calls.
    const Wire::Create creation{NextViewId(), owner, model->transferable, name->second, pose.position, pose.rotation};
    SendToRoom(creation);
    // Own creations skip Refusal: an Admission limits only what others create.
    return &Build(creation);
}

/// Ids go round, so that one is used again only long after messages for it have stopped.
int Network::NextViewId() {
    for (;;) {
        lastSerial_ = (lastSerial_ + 1) % kViewsPerActor;
        // Each actor has its own block of ids, so clients can number objects without asking the
        // server. Actor 2 with lastSerial_ at 4 gets 2 * kViewsPerActor + 5; after the block's
        // last serial comes 0. Room objects also take the creator's block.
        const int viewId = LocalActor() * kViewsPerActor + lastSerial_;
        if (!views_.contains(viewId)) return viewId;
    }
}

SceneObject& Network::Build(const Wire::Create& creation) {
    // Has to run as the prepare step, before the creation hooks: OnCreate clears the id of a view
    // that is still local, and calls made in hooks need the role. The root's view is taken for
    // granted, so callers check TemplateView first.
    const auto adopt = [&](SceneObject& object) {
        NetView& view = *object.Get<NetView>();
        view.role_ = NetView::Role::Object;
        view.viewId_ = creation.view;
        view.owner_ = creation.owner;
        views_[creation.view] = {&view, creation.owner, KindOf(creation.templateName)};
    };
    const Pose pose{creation.position, Normalized(creation.rotation)};
    return Resources::Load<Template>(creation.templateName)->Instantiate({.pose = pose, .prepare = adopt});
}

void Network::Handle(const Wire::Create& notice) {
    if (FindView(notice.view)) return;
    Wire::Create creation = notice;
    // admissions_ is keyed by resource name, so a short name is resolved before Refusal looks it
    // up.
    if (const auto name = templates_.find(notice.templateName); name != templates_.end())
        creation.templateName = name->second;
    if (const char* reason = Refusal(creation)) return Refuse(creation, reason);
    Build(creation);
}

/// Counted from what stands here, which for a late joiner grows with the kept creations in their original order.
const char* Network::Refusal(const Wire::Create& creation) const {
    if (!TemplateView(creation.templateName)) return "it is not a network template";
    const auto rule = admissions_.find(creation.templateName);
    if (rule == admissions_.end() || !rule->second.allowance) return nullptr;
    const Admission& admission = rule->second;
    const int allowed = admission.allowance(creation.owner);
    if (allowed <= 0) return "its owner may have none now";
    const auto counts = [&](const auto& entry) {
        const auto& [viewId, held] = entry;
        // An older entry under the same id is left out, as Build will replace it. Entries whose
        // view is gone still count until they are erased.
        return viewId != creation.view && held.owner == creation.owner && held.kind == admission.kind;
    };
    // With an allowance of 2, one standing object lets the next in, and two keep it out.
    return std::ranges::count_if(views_, counts) < allowed ? nullptr : "its owner has as many as it may";
}

/// A member may send thousands, and the log must not grow with them.
void Network::Refuse(const Wire::Create& creation, const char* reason) {
    // Taken from the id, because the owner of a room object is kRoom and not the actor that made
    // it.
    const int sender = CreatorOf(creation.view);
    if (warned_.insert(sender).second)
        Log::Warning("Network: dropped the {:?} that actor {} created: {}. Further drops of its creations go unlogged.",
                     creation.templateName, sender, reason);
}

void Network::Destroy(SceneObject* object) {
    NetView* view = object ? object->Get<NetView>() : nullptr;
    if (view && view->role_ == NetView::Role::Object) {
        if (!view->IsMine()) return Log::Warning("Network: {} is another player's to destroy.", object->name);
        SendToRoom(Wire::Destroy{view->viewId_});
        // Until the object goes at the end of the frame, its view still counts as this client's
        // but can send nothing more. With the entry gone, ReportDestroyedObjects does not announce
        // it again.
        Release(*view);
    }
    ::Destroy(object);
}

void Network::Handle(const Wire::Destroy& notice) {
    NetView* view = FindView(notice.view);
    if (!view) {
        // The object went earlier on this client and left only its entry.
        views_.erase(notice.view);
        return;
    }
    Release(*view);
    DestroyNow(&view->Object());
}

void Network::Release(NetView& view) {
    // IsMine is asked under the old role, and the answer is then frozen, whoever is master or
    // owner later.
    view.role_ = view.IsMine() ? NetView::Role::FormerlyMine : NetView::Role::FormerlyOthers;
    views_.erase(view.viewId_);
}

/// An object of this player that went with its scene, or by a plain destroy, must not live on for the others.
void Network::ReportDestroyedObjects() {
    std::erase_if(views_, [this](const auto& entry) {
        const auto& [viewId, held] = entry;
        // The send comes last in the condition, so an entry goes only once its message was
        // accepted; otherwise the next round tries again.
        return !held.view && held.owner == LocalActor() && SendToRoom(Wire::Destroy{viewId});
    });
}

void Network::Handle(const Wire::SetOwner& notice) {
    const auto found = views_.find(notice.view);
    if (found == views_.end()) return;
    // The entry is updated even without a view, since allowances and destroy reports go by it.
    found->second.owner = notice.owner;
    if (NetView* view = found->second.view) view->owner_ = notice.owner;
}

void Network::OnRoomLost() {
    for (auto at = views_.lower_bound(kViewsPerActor); at != views_.end();) {
        // The iterator moves on before Release erases the entry it pointed to. LocalActor must
        // still give the number from the lost room here, or own objects would be taken for those
        // of others.
        NetView* view = (at++)->second.view;
        if (!view) continue;
        if (view->owner_ == LocalActor())
            leftovers_.emplace_back(&view->Object());
        else
            ::Destroy(&view->Object());
        Release(*view);
    }
    // Sweeps up the entries without a view, which the loop passed over.
    views_.erase(views_.lower_bound(kViewsPerActor), views_.end());
    warned_.clear();
}

void Network::OnRoomSettled() {
    // The list is emptied before the first object is destroyed, so none is handled twice.
    for (SceneObject* object : std::exchange(leftovers_, {})) ::Destroy(object);
}

// Levels

bool Network::LoadLevel(int sceneIndex) {
    // Loading comes first, so that a scene that does not exist is never announced to the room.
    if (!Scenes::Load(sceneIndex)) return false;
    if (IsMaster()) SendToRoom(Wire::LoadLevel{sceneIndex});
    loading_ = true;
    return true;
}

void Network::Handle(const Wire::LoadLevel& notice) {
    // A notice for the scene already shown is ignored unless it asks for a reload. If the load
    // fails, loading_ is false, as no onLoaded would come to clear it.
    if (!followMasterLevel || (!notice.reload && notice.index == Scenes::CurrentIndex())) return;
    loading_ = Scenes::Load(notice.index);  // what follows is meant for the new scene
}
