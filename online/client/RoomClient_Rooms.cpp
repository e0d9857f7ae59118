/*
 * Runs the lobby, the rooms, the players and their properties over an open link. A request is
 * checked against the state here, encoded and sent, and where it starts an operation the state
 * moves on at once; the answer arrives later as a notice through Update, which settles the state
 * and then tells the listeners. Callbacks may leave or disconnect, so code that goes on after one
 * checks the state again. In players_ the front is the master, and newcomers are added at the
 * back.
 */
#include "engine/core/Log.h"
#include "online/client/RoomClient.h"
#include "online/client/ServerLink.h"
#include "online/server/Nicknames.h"

using Mode = Wire::Enter::Mode;

namespace {

std::string Explain(RoomError error) {
    switch (error) {
        case RoomError::NameTaken: return "A room of that name already exists";
        case RoomError::NotFound: return "The room does not exist";
        case RoomError::Closed: return "The room is closed";
        case RoomError::Full: return "The room is full";
        case RoomError::NoMatch: return "No room matches";
        case RoomError::TooManyRooms: return "The server has no space for another room";
        default: return "The room's name or settings are not allowed";
    }
}

/// The server would drop the client for a longer one.
bool FitsRequest(const Bytes& bytes) {
    if (bytes.size() > Protocol::kMaxRequest)
        Log::Error("Network: a message of {} bytes is too long to send.", bytes.size());
    return bytes.size() <= Protocol::kMaxRequest;
}

}  // namespace

// The lobby

bool RoomClient::JoinLobby() {
    if (state_ != ClientState::ConnectedToServer) return false;
    link_->Send(Wire::JoinLobby{});
    lobby_ = Lobby::Asked;
    BecomeIdle();
    return true;
}

void RoomClient::Apply(Wire::RoomList& notice) {
    // Entering a room sets Lobby::Out, so a list that was still on its way is dropped.
    if (lobby_ == Lobby::Out) return;
    const bool isFirst = std::exchange(lobby_, Lobby::In) == Lobby::Asked;
    roomList_ = notice.rooms;
    // A list may come while a room request is pending; JoiningRoom must then stay, or the answer
    // would be ignored.
    if (IsIdle()) BecomeIdle();
    if (isFirst) Tell(&RoomListener::OnLobbyJoined);
    Tell(&RoomListener::OnRoomList, notice.rooms);
}

bool RoomClient::IsIdle() const {
    return state_ == ClientState::ConnectedToServer || state_ == ClientState::JoiningLobby || InLobby();
}

// The state follows from lobby_, so a refused join leads back to the lobby if the client was in
// it.
void RoomClient::BecomeIdle() {
    state_ = lobby_ == Lobby::Out     ? ClientState::ConnectedToServer
             : lobby_ == Lobby::Asked ? ClientState::JoiningLobby
                                      : ClientState::InLobby;
}

// Entering and leaving

bool RoomClient::CreateRoom(const std::string& name, const RoomOptions& options) {
    return Enter({Mode::Create, name, options});
}

bool RoomClient::JoinRoom(const std::string& name) { return Enter({Mode::Join, name, {.memberKeys = memberKeys}}); }

bool RoomClient::JoinOrCreateRoom(const std::string& name, const RoomOptions& options) {
    return Enter({Mode::JoinOrCreate, name, options});
}

bool RoomClient::JoinRandomRoom(const NetProperties& properties, int maxPlayers) {
    return Enter({Mode::Random, "", {.maxPlayers = maxPlayers, .properties = properties, .memberKeys = memberKeys}});
}

bool RoomClient::Enter(Wire::Enter request) {
    Bytes bytes = Wire::EncodeRequest(request);
    if (!IsIdle() || !FitsRequest(bytes)) return false;
    link_->Send(std::move(bytes), Delivery::Reliable);
    // Kept for Apply(Refused), which picks the failure callback by it.
    entering_ = request.mode;
    state_ = ClientState::JoiningRoom;
    return true;
}

void RoomClient::Apply(Wire::Entered& notice) {
    // The last player in the list is taken to be this client. Both checks come before any change,
    // so a notice that fails them leaves every field as it was.
    if (state_ != ClientState::JoiningRoom || notice.players.empty()) return;
    if (const int actor = notice.players.back().actor; actor < 1 || actor > Protocol::kLastActor) return;
    state_ = ClientState::InRoom;
    lobby_ = Lobby::Out;
    roomList_.clear();
    room_ = std::move(notice.room);
    // Started afresh, so that writes from an earlier room do not mix with this one's.
    roomProperties_ = EchoedProperties(room_.properties);
    ownProperties_ = {};
    players_ = std::move(notice.players);  // the server may have numbered the local name, to tell it from another
    actor_ = players_.back().actor;

    mayRejoin_ = false;
    // The flag is still set here only after a rejoin. Clearing it without a report means that the
    // listeners hear OnRoomJoined but never that the room was left.
    if (std::exchange(roomLeftOwed_, false)) OnRoomSettled();
    Tell(&RoomListener::OnRoomJoined);
}

void RoomClient::Apply(Wire::Refused& notice) {
    if (state_ != ClientState::JoiningRoom) return;
    // JoinOrCreate shares OnJoinRoomFailed with Join.
    const auto callback = entering_ == Mode::Create   ? &RoomListener::OnCreateRoomFailed
                          : entering_ == Mode::Random ? &RoomListener::OnJoinRandomFailed
                                                      : &RoomListener::OnJoinRoomFailed;
    // Idle before any callback, so that a listener may try another room from it. After a refused
    // rejoin OnRoomLeft comes first, then the failure.
    BecomeIdle();
    mayRejoin_ = false;
    ReportRoomLeft();
    Tell(callback, notice.error, Explain(notice.error));
}

bool RoomClient::LeaveRoom() {
    if (!SendToRoom(Wire::Leave{})) return false;
    // Runs while the state is still InRoom; the LeavingRoom set next makes Update hold OnRoomLeft
    // back until the server confirms.
    ForgetRoom();
    state_ = ClientState::LeavingRoom;
    return true;
}

void RoomClient::Apply(Wire::Left&) {
    if (state_ != ClientState::LeavingRoom) return;
    BecomeIdle();
    ReportRoomLeft();
    // A listener of OnRoomLeft may have begun another operation or disconnected.
    if (IsIdle()) Tell(&RoomListener::OnConnectedToServer);
}

// OnRoomLost comes first, while players_ and actor_ still describe the room. room_ is kept, since
// a rejoin needs its name. Ending the pause lets the server's answer to a leave get through.
void RoomClient::ForgetRoom() {
    OnRoomLost();
    players_.clear();
    actor_ = -1;
    queuePaused_ = false;
    roomLeftOwed_ = true;
}

void RoomClient::ReportRoomLeft() {
    // Cleared before the callbacks, so that each lost room is reported once at most.
    if (!std::exchange(roomLeftOwed_, false)) return;
    OnRoomSettled();
    Tell(&RoomListener::OnRoomLeft);
}

void RoomClient::GiveUpLostRoom() {
    // Does nothing during a rejoin, whose outcome settles the room itself.
    if (!IsConnected()) roomLeftOwed_ = mayRejoin_ = false;
}

bool RoomClient::SendToRoom(const Wire::Request& request) {
    if (!InRoom()) return false;
    Bytes bytes = Wire::EncodeRequest(request);
    if (!FitsRequest(bytes)) return false;
    link_->Send(std::move(bytes),
                std::holds_alternative<Wire::Streams>(request) ? Delivery::Unreliable : Delivery::Reliable);
    return true;
}

// Players

void RoomClient::SetNickname(std::string nickname) {
    Nicknames::Cut(nickname, Protocol::kMaxNickname);
    // Compares with the name asked for, not with the one in players_, which the server may have
    // numbered.
    if (nickname == Nickname()) return;
    lonePlayer_.nickname = nickname;
    if (NetPlayer* self = PlayerToEdit(actor_)) self->nickname = nickname;
    // While connecting nothing is sent; Apply(Welcome) sends the name then in force.
    if (IsReady()) link_->Send(Wire::Rename{nickname});
}

const NetPlayer& RoomClient::LocalPlayer() const {
    const NetPlayer* self = FindPlayer(actor_);
    return self ? *self : lonePlayer_;
}

const NetPlayer* RoomClient::FindPlayer(int actor) const {
    const auto found = std::ranges::find(players_, actor, &NetPlayer::actor);
    return found == players_.end() ? nullptr : &*found;
}

bool RoomClient::Kick(int actor) {
    // True means that the request went out. The player stays in the list until PlayerLeft arrives.
    return IsMaster() && actor != actor_ && FindPlayer(actor) && SendToRoom(Wire::Kick{actor});
}

void RoomClient::ApplyInRoom(Wire::PlayerJoined& notice) {
    players_.push_back(notice.player);
    room_.playerCount = static_cast<int>(players_.size());
    Tell(&RoomListener::OnPlayerJoined, notice.player);
}

void RoomClient::ApplyInRoom(Wire::PlayerLeft& notice) {
    const auto found = std::ranges::find(players_, notice.actor, &NetPlayer::actor);
    // The local player is never removed here, so the list cannot become empty and front() below is
    // valid.
    if (found == players_.end() || notice.actor == actor_) return;
    const bool wasMaster = found == players_.begin();
    // Taken out before the erase, since the listeners are told afterwards.
    const NetPlayer player = std::move(*found);
    players_.erase(found);
    room_.playerCount = static_cast<int>(players_.size());

    // Of actors 3, 5 and 8, when 3 leaves, 5 is master. It is passed as a copy because a callback
    // that disconnects clears players_.
    if (wasMaster) Tell(&RoomListener::OnMasterChanged, NetPlayer(players_.front()));
    if (InRoom()) Tell(&RoomListener::OnPlayerLeft, player);
}

void RoomClient::ApplyInRoom(Wire::Renamed& notice) {
    if (NetPlayer* player = PlayerToEdit(notice.actor)) player->nickname = std::move(notice.nickname);
}

// Properties

bool RoomClient::SetRoomProperties(const NetProperties& changes) { return SetProperties(Protocol::kRoom, changes); }
bool RoomClient::SetPlayerProperties(const NetProperties& changes) { return SetProperties(actor_, changes); }

bool RoomClient::SetProperties(int holder, const NetProperties& changes) {
    // An empty change is not sent, as an empty PropertiesSet is how a refusal is recognised.
    // Nothing is written locally unless the message went out.
    if (changes.empty() || !SendToRoom(Wire::SetProperties{holder, changes})) return false;
    (holder == actor_ ? ownProperties_ : roomProperties_).Write(changes);
    // Shows the new values at once, before the server echoes them.
    RefreshProperties(holder);
    return true;
}

const NetProperties& RoomClient::RefreshProperties(int holder) {
    // While in a room the local player is in the list, so the pointer is not null.
    if (holder == actor_) return PlayerToEdit(actor_)->properties = ownProperties_.Current();
    return room_.properties = roomProperties_.Current();
}

void RoomClient::ApplyInRoom(Wire::PropertiesSet& notice) {
    NetPlayer* const player = PlayerToEdit(notice.holder);
    // Read before the filter below, which can empty the changes as well: a refusal is logged,
    // while a write filtered down to nothing ends without a callback.
    const bool refused = notice.changes.empty();
    if (notice.holder == Protocol::kRoom && notice.writer != actor_ && acceptsRoomWrite)
        std::erase_if(notice.changes, [&](const auto& change) {
            if (acceptsRoomWrite(notice.writer, change.first)) return false;
            Log::Warning("Network: actor {} may not write the room's {:?}; it is ignored.", notice.writer,
                         change.first);
            return true;
        });
    if (notice.holder == Protocol::kRoom || notice.holder == actor_) {
        (notice.holder == actor_ ? ownProperties_ : roomProperties_).Confirm(notice.changes, notice.writer == actor_);
        // The listeners get the values that now hold, which may differ from those in the notice.
        const NetProperties& current = RefreshProperties(notice.holder);
        for (auto& [key, value] : notice.changes) value = current.at(key);  // a newer write may be on its way
    } else if (player) {
        // Another player's properties have no local writes to reconcile, so they are merged
        // directly.
        player->properties.Merge(notice.changes);
    }

    if (refused)
        Log::Warning("Network: the server refused a write of properties: too large, or not this player's to make.");
    else if (notice.changes.empty())
        return;
    else if (notice.holder == Protocol::kRoom)
        Tell(&RoomListener::OnRoomPropertiesChanged, notice.changes);
    else if (player)
        Tell(&RoomListener::OnPlayerPropertiesChanged, NetPlayer(*player), notice.changes);
}
