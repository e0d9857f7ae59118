/*
 * Keeps the state of one room and turns each request of a member into notices for the others. The
 * Handle overloads check a request against the sender's standing, change the members, objects,
 * buffered calls or properties, and send the outcome through the outbox as encoded notices. A
 * request that breaks the rules yields a verdict naming the peer to expel; the handlers themselves
 * remove nobody. Objects and buffered calls draw their serials from one counter, so that Admit can
 * replay both to a newcomer in the order they arose. The tallies of each member, objects and
 * buffered bytes, must move together with those collections.
 */
#include "online/server/Room.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "online/server/LogText.h"
#include "online/server/Nicknames.h"

using namespace Protocol;

namespace {

// Zero asks for no particular size and gives the largest; a wish above kMaxPlayers is lowered to
// it.
int SizeFor(int maxPlayers) { return maxPlayers == 0 ? kMaxPlayers : std::min(maxPlayers, kMaxPlayers); }

// Each key weighs its string object as well as its letters, so a long list of empty keys runs into
// the limit too.
bool FitsListing(const std::vector<std::string>& keys) {
    size_t bytes = 0;
    for (const std::string& key : keys) bytes += sizeof key + key.size();
    return bytes <= kMaxListing;
}

// Two limits hold at once: one for all the properties, and one for the part that the lobby lists.
bool FitsRoom(const NetProperties& properties, const std::vector<std::string>& lobbyKeys) {
    return properties.Weight() <= kMaxProperties && properties.Only(lobbyKeys).Weight() <= kMaxListing;
}

}  // namespace

// A maxPlayers above kMaxPlayers passes, since the constructor lowers it; only a negative one is
// refused.
bool Room::Accepts(const std::string& name, const RoomOptions& options) {
    return !name.empty() && name.size() <= kMaxName && options.maxPlayers >= 0 && FitsListing(options.lobbyKeys) &&
           FitsListing(options.memberKeys) && FitsRoom(options.properties, options.lobbyKeys);
}

Room::Room(std::string name, RoomOptions options, const ServerLimits& limits, Outbox& outbox)
    : name_(std::move(name)), options_(std::move(options)), limits_(limits), outbox_(outbox) {
    // From here on the size is never the 0 that stands for no wish, with which Obstacle would find
    // even an empty room full.
    options_.maxPlayers = SizeFor(options_.maxPlayers);
}

RoomInfo Room::Describe(NetProperties properties) const {
    return {name_,
            static_cast<int>(members_.size()),
            options_.maxPlayers,
            options_.open,
            options_.visible,
            std::move(properties)};
}

RoomInfo Room::Listing() const { return Describe(options_.properties.Only(options_.lobbyKeys)); }

std::optional<RoomError> Room::Obstacle() const {
    // Actor numbers only count up and are not given out again, so a room that has used the last
    // one admits nobody more, even with places free.
    if (!options_.open || lastActor_ == kLastActor) return RoomError::Closed;
    if (std::ssize(members_) >= options_.maxPlayers) return RoomError::Full;
    return std::nullopt;
}

// The wanted size goes through SizeFor as the room's own did, so a wish above the maximum still
// finds a room that was lowered to it.
bool Room::Matches(const RoomOptions& wanted) const {
    return options_.visible && !Obstacle() && options_.properties.Includes(wanted.properties) &&
           (wanted.maxPlayers == 0 || SizeFor(wanted.maxPlayers) == options_.maxPlayers);
}

// The peer of the member that entered with this ticket, or 0 if there is none.
PeerId Room::HolderOf(uint64_t ticket) const {
    for (const auto& [actor, member] : members_)
        if (member.ticket == ticket) return member.peer;
    return 0;
}

// Members

int Room::Admit(PeerId peer, const Wire::Hello& hello, std::vector<std::string> openKeys) {
    // kNobody excludes no member from the comparison, so the newcomer's name must differ from
    // everyone's.
    const NetPlayer player{++lastActor_, UniqueNickname(kNobody, hello.nickname)};
    // Goes out before the newcomer is among the members, so it reaches only the others; the
    // newcomer learns of itself from the list in Entered.
    Announce(Wire::PlayerJoined{player});
    // A list that is too long does not bar the player: it counts as opening no key at all.
    if (!FitsListing(openKeys)) openKeys.clear();
    members_[player.actor] = {peer, hello.ticket, player, std::move(openKeys)};
    listingChanged_ = true;

    Wire::Entered entered{Describe(options_.properties)};
    for (const auto& [actor, member] : members_) entered.players.push_back(member.player);
    Tell(player.actor, entered);
    if (level_) Tell(player.actor, Wire::LoadLevel{*level_, false});
    Replay(peer);
    return player.actor;
}

// Gathers objects and calls by serial, for the map to sort them: an object of serial 1, a call of
// 2 and an object of 3 go out in that order, so a call on an object follows its creation. The
// creation sent is the stored one, which names the present owner.
void Room::Replay(PeerId peer) const {
    std::map<uint64_t, Bytes> past;
    for (const auto& [view, object] : objects_) past[object.serial] = Wire::EncodeNotice(object.creation);
    for (const BufferedCall& call : calls_) past[call.serial] = call.notice;
    for (const auto& [serial, notice] : past) outbox_.Send(peer, notice, Delivery::Reliable);
}

void Room::Remove(int actor) {
    // Must come before the member is erased, because ForgetCalls looks up each call's sender with
    // at(), which throws for one who is gone.
    ForgetCalls([actor](const BufferedCall& call) { return call.sender == actor; });
    members_.erase(actor);
    listingChanged_ = true;

    for (auto at = objects_.begin(); at != objects_.end();) {
        // The iterator steps on first, for Discard erases this very entry.
        auto& [view, object] = *at++;
        if (object.creation.owner != actor) continue;
        // Ownership decides, not who created it. An object made for the room falls back to the
        // room; any other goes with its owner, so one that actor 3 made and gave to actor 5
        // outlives 3 and is destroyed when 5 leaves.
        if (object.ofRoom)
            Announce(Wire::SetOwner{view, object.creation.owner = kRoom});
        else
            Discard(view);
    }
    Announce(Wire::PlayerLeft{actor});
}

void Room::Rename(int actor, const std::string& nickname) {
    // A reference to the stored name, which UniqueNickname leaves out of the comparison, so a
    // member may ask for its own name again without getting a number.
    std::string& held = members_.at(actor).player.nickname;
    held = UniqueNickname(actor, nickname);
    Announce(Wire::Renamed{actor, held});  // the renamed member too, for a name may not stay as it asked
}

/// The name cleaned, or if it reads as another member's or as the game's own voice, the name with the first number
/// from 2 after it that makes it read as nobody's: "Ann (2)".
std::string Room::UniqueNickname(int actor, const std::string& wanted) const {
    static const std::string voice = Nicknames::Likeness(kVoiceOfTheGame);
    std::set<std::string> taken{voice};
    for (const auto& [other, member] : members_)
        if (other != actor) taken.insert(Nicknames::Likeness(member.player.nickname));
    const std::string cleaned = Nicknames::Cleaned(wanted);
    if (!taken.contains(Nicknames::Likeness(cleaned))) return cleaned;
    // Fewer letters of the name as typed, so that the number never falls inside the spelling of one. Spelling them
    // costs, so it is done once for each length of number.
    std::map<size_t, std::string> shortened;
    for (int number = 2;; ++number) {
        const std::string suffix = fmt::format(" ({})", number);
        // The numbers 2 to 9 share the entry for a suffix of 4 bytes, and 10 to 99 the one for 5.
        auto [held, isNew] = shortened.try_emplace(suffix.size());
        if (isNew)
            held->second = cleaned.size() + suffix.size() <= kMaxNickname
                               ? cleaned
                               : Nicknames::Cleaned(wanted, kMaxNickname - suffix.size());
        std::string name = held->second;
        // The comparison also appends the suffix, so the name returned is the whole one. It is the
        // numbered name that must read as nobody's, since another member may already be "Ann (2)".
        if (!taken.contains(Nicknames::Likeness(name += suffix))) return name;
    }
}

Room::Verdict Room::Handle(int actor, const Wire::Kick& request) {
    if (actor != Master()) return Offence(actor, "kicked without being master");
    const auto target = members_.find(request.actor);
    // A target that has left meanwhile is no offence, and a master's kick of itself does nothing.
    if (target == members_.end() || request.actor == actor) return {};
    return Expulsion{target->second.peer, DisconnectCause::Kicked, "kicked by the master"};
}

// Properties

Room::Verdict Room::Handle(int actor, const Wire::SetProperties& request) {
    if (request.holder != kRoom && request.holder != actor) return Offence(actor, "wrote another's properties");
    // Neither is an offence: the writer may have been master when it wrote, or another member may have filled the
    // room's properties.
    if (request.holder == kRoom && actor != Master() && !IsOpenToMembers(request.changes)) {
        // The flag stays set, so a member that keeps trying fills one line of the log and not one
        // for each write.
        if (!std::exchange(members_.at(actor).refusedRoomWrite, true))
            outbox_.Log(fmt::format("room {}: actor {} may not write the room's properties", LogText(name_), actor));
        // An answer without changes tells the writer alone that its write was not taken.
        Tell(actor, Wire::PropertiesSet{actor, request.holder});
    } else if (Apply(request))
        Announce(Wire::PropertiesSet{actor, request.holder, request.changes});
    else
        Tell(actor, Wire::PropertiesSet{actor, request.holder});
    return {};
}

/// A key is open where both the room's options and its present master open it, so that whoever made the room, a game
/// that runs it lets members write only what that game opens.
bool Room::IsOpenToMembers(const NetProperties& changes) const {
    // If the room opens "a" and "b" and the master "b" and "c", only "b" is open. One closed key
    // refuses the whole write.
    const std::vector<std::string>& masters = members_.at(Master()).openKeys;
    return std::ranges::all_of(changes, [&](const auto& change) {
        return std::ranges::count(options_.memberKeys, change.first) > 0 &&
               std::ranges::count(masters, change.first) > 0;
    });
}

bool Room::Apply(const Wire::SetProperties& request) {
    const bool ofRoom = request.holder == kRoom;
    NetProperties& held = ofRoom ? options_.properties : members_.at(request.holder).player.properties;
    // Merged in a copy, so that a write that would exceed the limits leaves the held properties as
    // they were.
    NetProperties merged = held;
    merged.Merge(request.changes);
    if (ofRoom ? !FitsRoom(merged, options_.lobbyKeys) : merged.Weight() > kMaxProperties) return false;
    held = std::move(merged);
    // Other properties do not show in the lobby, so changing them leaves the listing as it is.
    if (ofRoom && !request.changes.Only(options_.lobbyKeys).empty()) listingChanged_ = true;
    return true;
}

// Objects

bool Room::Controls(int actor, int view) const {
    // Scene views have no entry in objects_, so they must be settled before the search; they
    // follow whoever is master.
    if (IsSceneView(view)) return actor == Master();
    const auto found = objects_.find(view);
    if (found == objects_.end()) return false;
    const int owner = found->second.creation.owner;
    return actor == (owner == kRoom ? Master() : owner);
}

Room::Verdict Room::Handle(int actor, const Wire::Create& request) {
    Member& creator = members_.at(actor);
    const bool ofRoom = request.owner == kRoom;
    if (ofRoom ? actor != Master() : request.owner != actor) return Offence(actor, "created for another owner");
    if (CreatorOf(request.view) != actor || objects_.contains(request.view)) return Offence(actor, "took a view id");
    if (request.templateName.size() > kMaxName) return Offence(actor, "sent an overlong name");
    if (creator.objects >= limits_.objectsPerPlayer) return Offence(actor, "created too many objects");

    // No offence here: the sender has already made its copy, so it is told to destroy it, and the
    // others hear nothing.
    if (objects_.size() >= limits_.objectsPerRoom || !IsFinite(request.position) || !IsFinite(request.rotation)) {
        Tell(actor, Wire::Destroy{request.view});
        return {};
    }
    // Counted for the creator, whom the view id names, and not for the owner: handing the object
    // on does not free a place.
    ++creator.objects;
    objects_[request.view] = {request, ofRoom, ++lastSerial_};
    Announce(request, actor);
    return {};
}

Room::Verdict Room::Handle(int actor, const Wire::Destroy& request) {
    const auto found = objects_.find(request.view);
    if (found == objects_.end()) return {};
    if (Controls(actor, request.view))
        Discard(request.view, actor);
    else
        Tell(actor, found->second.creation);  // it was taken over meanwhile, and the sender has destroyed its copy
    return {};
}

// Takes the view by value, since callers pass the key of the entry erased here. The creator may
// have left already, and then there is no count to lower. Calls on the view are forgotten too, or
// a newcomer would be sent calls on an object that it never gets. The member `knownTo` is not
// told, having destroyed its copy itself.
void Room::Discard(int view, int knownTo) {
    if (const auto creator = members_.find(CreatorOf(view)); creator != members_.end()) --creator->second.objects;
    ForgetCalls([view](const BufferedCall& call) { return call.view == view; });
    objects_.erase(view);
    Announce(Wire::Destroy{view}, knownTo);
}

/// Only the object's controller hands it on: its owner, or the master for an object that the room holds. A take by
/// anyone else would make the taker the one whose calls and streams count as the owner's.
Room::Verdict Room::Handle(int actor, const Wire::SetOwner& request) {
    const auto found = objects_.find(request.view);
    // The new owner must be a member, so nobody can hand an object to the room this way.
    if (found == objects_.end() || !members_.contains(request.owner)) return {};
    Wire::Create& object = found->second.creation;
    if (object.owner == request.owner) return {};
    // Not an offence: the sender may have handed it on, or stopped being master, a moment ago.
    if (!object.transferable || !Controls(actor, request.view)) {
        if (!std::exchange(members_.at(actor).refusedTake, true))
            outbox_.Log(fmt::format("room {}: actor {} may not give view {} to actor {}", LogText(name_), actor,
                                    request.view, request.owner));
        return {};
    }
    // Written into the stored creation, which is what Replay sends, so later arrivals see the new
    // owner.
    object.owner = request.owner;
    Announce(request);
    return {};
}

Room::Verdict Room::Handle(int actor, const Wire::LoadLevel& request) {
    if (actor != Master()) return Offence(actor, "loaded a level without being master");
    // Discard would forget only the calls on objects; those on scene views belong to the old level
    // as well.
    ForgetCalls([](const BufferedCall&) { return true; });
    while (!objects_.empty()) Discard(objects_.begin()->first);
    level_ = request.index;
    Announce(request, actor);
    return {};
}

// Calls and streams

Room::Verdict Room::Handle(int actor, Wire::Call& request) {
    if (request.name.size() > kMaxName) return Offence(actor, "sent an overlong name");
    if (request.arguments.size() > kMaxArguments) return Offence(actor, "sent too many arguments");
    // The object may have been destroyed while the call was on its way, so this is dropped without
    // blame.
    if (!Exists(request.view)) return {};

    // Who sent it, and whether as master or controller, is filled in from the room's own state;
    // only the time is the sender's word.
    const NetMessageInfo info{actor, request.sentAt, actor == Master(), Controls(actor, request.view)};
    const Wire::Notice notice = Wire::Called{info, request.view, std::move(request.name), std::move(request.arguments)};
    if (request.target == To::Master || request.target == To::Player) {
        Tell(request.target == To::Master ? Master() : request.actor, notice);
        return {};
    }
    // Encoded once: the same bytes go to every other member and, for AllBuffered, are kept for the
    // replay.
    Bytes bytes = Wire::EncodeNotice(notice);
    TellAllBut(actor, bytes);  // the sender has run it itself
    return request.target == To::AllBuffered ? Buffer(actor, request.view, std::move(bytes)) : Verdict();
}

Room::Verdict Room::Buffer(int actor, int view, Bytes notice) {
    calls_.push_back({actor, view, std::move(notice), ++lastSerial_});
    members_.at(actor).bufferedBytes += calls_.back().Weight();

    size_t total = 0;
    for (const auto& [number, member] : members_) total += member.bufferedBytes;
    if (total <= limits_.bufferedBytesPerRoom) return {};
    // The one who pays is whoever holds the most, not necessarily the caller. With a limit of 100,
    // if A holds 70 and B goes from 20 to 35, the total of 105 expels A. Its calls are freed when
    // Remove runs.
    const auto heaviest =
        std::ranges::max_element(members_, {}, [](auto& entry) { return entry.second.bufferedBytes; });
    return Offence(heaviest->first, "buffered too many calls");
}

template <class Predicate>
void Room::ForgetCalls(Predicate matches) {
    // Takes each forgotten call's weight off its sender, so that bufferedBytes stays the sum of
    // what that member still has in calls_.
    std::erase_if(calls_, [&](const BufferedCall& call) {
        if (!matches(call)) return false;
        members_.at(call.sender).bufferedBytes -= call.Weight();
        return true;
    });
}

Room::Verdict Room::Handle(int actor, Wire::Streams& request) {
    // Frames for views that the sender does not control are dropped quietly, as control may have
    // passed on while they travelled. All that remain are the controller's, hence the plain true
    // below.
    std::erase_if(request.frames, [&](const Wire::StreamFrame& frame) { return !Controls(actor, frame.view); });
    if (request.frames.empty()) return {};
    const NetMessageInfo info{actor, request.sentAt, actor == Master(), true};
    TellAllBut(actor, Wire::EncodeNotice(Wire::Streamed{info, std::move(request.frames)}), Delivery::Unreliable);
    return {};
}

// Answers

Room::Expulsion Room::Offence(int actor, const char* reason) const {
    return {members_.at(actor).peer, DisconnectCause::Misbehaved, reason};
}

void Room::Tell(int actor, const Wire::Notice& notice) const {
    // An actor who is no longer a member is passed over, so a call aimed at someone who just left
    // goes nowhere.
    if (const auto member = members_.find(actor); member != members_.end())
        outbox_.Send(member->second.peer, Wire::EncodeNotice(notice), Delivery::Reliable);
}

void Room::TellAllBut(int actor, const Bytes& notice, Delivery delivery) const {
    for (const auto& [number, member] : members_)
        if (number != actor) outbox_.Send(member.peer, notice, delivery);
}

void Room::Announce(const Wire::Notice& notice, int except) const { TellAllBut(except, Wire::EncodeNotice(notice)); }
