#pragma once

#include <functional>
#include <memory>

#include "online/client/BadLink.h"
#include "online/client/EchoedProperties.h"
#include "online/client/NetSettings.h"
#include "online/client/RoomListener.h"
#include "online/protocol/Messages.h"

class ServerLink;
class ServerThread;

enum class ClientState {
    Created,
    Connecting,
    ConnectedToServer,
    JoiningLobby,
    InLobby,
    JoiningRoom,
    InRoom,
    LeavingRoom,
    Disconnecting,
    Disconnected
};

/// A client of the room service: the connection, the lobby, the room, its players and their properties. It knows
/// nothing of scenes; the game's own is `Net()`, in Network.h. Until it connects it holds no socket and no thread.
///
/// An operation gives false when it is refused at once, and then no callback follows.
class RoomClient {
public:
    RoomClient();
    RoomClient(const RoomClient&) = delete;
    virtual ~RoomClient();

    Shared<NetSettings> settings = std::make_shared<NetSettings>();  ///< read on connecting
    int sendRate = 30;                                               ///< times a second that waiting messages go out
    int serializationRate = 20;                                      ///< times a second that streams are written
    LinkTrouble simulatedIncoming, simulatedOutgoing;
    /// Whether to take a change of the room's property `key` from the member `writer`, which is never this one. The
    /// server lets only the master and, for the keys that the room's options open to them, any member write the room's
    /// properties; this says which member, for such a key. Unset, every change is taken.
    std::function<bool(int writer, const std::string& key)> acceptsRoomWrite;
    /// The room's properties that this client lets the other members write while it is master, whoever made the room.
    /// They go with each join; a room that it makes or joins-or-makes opens those of the options that it gives.
    std::vector<std::string> memberKeys;

    /// Receives, tells the listeners, and sends when that is due.
    void Update();
    /// Sends what is waiting now.
    void Flush();
    void AddListener(RoomListener* listener);
    void RemoveListener(RoomListener* listener);

    // The connection

    bool Connect();
    void Disconnect();
    /// After a time-out in a room: connects and enters it again, as a new actor.
    bool Rejoin();

    ClientState State() const { return state_; }
    /// From the start of connecting until the disconnection is reported.
    bool IsConnected() const { return link_ != nullptr; }
    /// From reaching the server on.
    bool IsReady() const {
        return IsConnected() && state_ != ClientState::Connecting && state_ != ClientState::Disconnecting;
    }
    /// Empty until a server has answered.
    std::string Region() const;
    int PingMs() const;
    /// Since connecting.
    uint64_t BytesSent() const;
    uint64_t BytesReceived() const;
    /// Seconds, the same on all clients of a server. It never runs backwards.
    double RoomTime() const;
    /// Why the last connection ended; empty until one has, and again once the next one starts.
    std::optional<DisconnectCause> LastDisconnectCause() const { return lastCause_; }
    /// Where that was `ServerBusy`: in how many seconds the server takes a new connection from this address.
    double RetryIn() const { return retryIn_; }

    /// While paused, incoming messages wait in order; sending goes on. Leaving and disconnecting end a pause.
    void SetQueuePaused(bool paused) { queuePaused_ = paused; }
    bool IsQueuePaused() const { return queuePaused_; }

    // The lobby and rooms. One room operation is pending at a time; none needs the lobby.

    bool JoinLobby();
    bool InLobby() const { return state_ == ClientState::InLobby; }
    const std::vector<RoomInfo>& RoomList() const { return roomList_; }

    bool CreateRoom(const std::string& name, const RoomOptions& options = {});
    bool JoinRoom(const std::string& name);
    bool JoinOrCreateRoom(const std::string& name, const RoomOptions& options = {});
    /// Any visible room with these properties and, unless it is 0, this size.
    bool JoinRandomRoom(const NetProperties& properties = {}, int maxPlayers = 0);
    bool LeaveRoom();

    bool InRoom() const { return state_ == ClientState::InRoom; }
    /// Null outside a room.
    const RoomInfo* CurrentRoom() const { return InRoom() ? &room_ : nullptr; }
    bool SetRoomProperties(const NetProperties& changes);

    // Players. Keep actor numbers, not pointers: those last only until the next update.

    /// Too long a name is cut between two letters as a reader counts them.
    void SetNickname(std::string nickname);
    const std::string& Nickname() const { return lonePlayer_.nickname; }
    /// Outside a room its actor number is -1 and it has no properties.
    const NetPlayer& LocalPlayer() const;
    int LocalActor() const { return actor_; }
    /// By actor number, the local one included; empty outside a room.
    const std::vector<NetPlayer>& Players() const { return players_; }
    const NetPlayer* FindPlayer(int actor) const;
    /// Null outside a room.
    const NetPlayer* Master() const { return players_.empty() ? nullptr : &players_.front(); }
    bool IsMaster() const { return InRoom() && Master()->actor == actor_; }
    bool SetPlayerProperties(const NetProperties& changes);
    /// For the master only.
    bool Kick(int actor);

protected:
    /// False outside a room, and for a message that is too long, which is logged.
    bool SendToRoom(const Wire::Request& request);

    /// After a time-out: there will be no rejoin, and no word that the room was left.
    void GiveUpLostRoom();

    // The room's objects, calls, streams and levels are for a subclass.
    virtual void Handle(const Wire::Create&) {}
    virtual void Handle(const Wire::Destroy&) {}
    virtual void Handle(const Wire::SetOwner&) {}
    virtual void Handle(const Wire::Called&) {}
    virtual void Handle(const Wire::Streamed&) {}
    virtual void Handle(const Wire::LoadLevel&) {}
    /// A second reason to hold the queue, beside the caller's pause.
    virtual bool IsLoading() const { return false; }
    /// The room has ended for this client, although its listeners may hear of it only later.
    virtual void OnRoomLost() {}
    /// Just before the listeners hear what came of that: that the room was left, or that it was entered again.
    virtual void OnRoomSettled() {}

private:
    enum class Lobby { Out, Asked, In };

    void Open();
    void HostLocalServer();
    void GiveUpSilentPortHolder();
    void Dispatch(Wire::Notice& notice);
    void EndConnection(DisconnectCause cause);
    bool Enter(Wire::Enter request);
    bool IsIdle() const;
    void BecomeIdle();
    void ForgetRoom();
    void ReportRoomLeft();
    bool SetProperties(int holder, const NetProperties& changes);
    NetPlayer* PlayerToEdit(int actor) { return const_cast<NetPlayer*>(FindPlayer(actor)); }
    const NetProperties& RefreshProperties(int holder);

    void Apply(Wire::Welcome& notice);
    void Apply(Wire::RoomList& notice);
    void Apply(Wire::Entered& notice);
    void Apply(Wire::Refused& notice);
    void Apply(Wire::Left& notice);
    void ApplyInRoom(Wire::PlayerJoined& notice);
    void ApplyInRoom(Wire::PlayerLeft& notice);
    void ApplyInRoom(Wire::Renamed& notice);
    void ApplyInRoom(Wire::PropertiesSet& notice);

    template <class... Parameters, class... Args>
    void Tell(void (RoomListener::*callback)(Parameters...), const Args&... args) {
        for (const Ref<RoomListener>& listener : std::vector(listeners_))
            if (listener.Get() && std::ranges::count(listeners_, listener)) (listener.Get()->*callback)(args...);
    }

    std::unique_ptr<ServerThread> localServer_;
    std::unique_ptr<ServerLink> link_;
    std::optional<DisconnectCause> lastCause_;
    double retryIn_ = 0;
    /// While this game dials the local port that it could not host on, whoever holds the port has until then to answer
    /// as a room server.
    std::optional<double> portHolderAnswerBy_;
    std::vector<Ref<RoomListener>> listeners_;
    ClientState state_ = ClientState::Created;
    uint64_t ticket_ = 0;
    double nextSend_ = 0;
    bool queuePaused_ = false;

    Lobby lobby_ = Lobby::Out;
    std::vector<RoomInfo> roomList_;
    Wire::Enter::Mode entering_ = Wire::Enter::Mode::Join;
    std::string lastRegion_;
    bool roomLeftOwed_ = false;  ///< the listeners have not yet heard that the room is gone
    bool mayRejoin_ = false;     ///< and will not, while this holds

    RoomInfo room_;
    std::vector<NetPlayer> players_;
    NetPlayer lonePlayer_;  ///< the local player outside a room
    int actor_ = -1;
    EchoedProperties roomProperties_, ownProperties_;
};
