/*
 * Opens a connection, drives it and winds it up. Connect and Rejoin both lead to Open, which picks
 * the servers to dial and hands them to a ServerLink. The caller must then keep calling Update,
 * which pumps that link, passes its notices to the overload for their type and sends when that is
 * due. Update also notices the end of a link and passes it to EndConnection, where link_ is
 * dropped. mayRejoin_ carries a lost room from one connection over to the next.
 */
#include "online/client/RoomClient.h"

#include "engine/core/Log.h"
#include "online/client/ServerLink.h"
#include "online/server/ServerThread.h"

namespace {

using Servers = std::vector<ServerLink::Server>;

// A malformed address is logged and skipped, so the list may stay empty; the ServerLink then ends
// with ConnectFailed.
void AddServer(Servers& servers, const std::string& region, const std::string& address) {
    if (const auto parsed = NetAddress::Parse(address))
        servers.push_back({region, *parsed});
    else
        Log::Error("Network: '{}' is not of the form HOST:PORT.", address);
}

/// The wanted region's server or, if it has none, all of them.
Servers RegionalServers(const NetSettings& settings, const std::string& wanted) {
    Servers servers;
    const auto found = settings.regions.find(wanted);
    // A region listed with an empty address counts as having no server. With "eu" filled in and
    // "us" empty, asking for "us" gives "eu".
    const bool hasServer = found != settings.regions.end() && !found->second.empty();
    for (const auto& [region, address] : settings.regions)
        if (hasServer ? region == wanted : !address.empty()) AddServer(servers, region, address);
    return servers;
}

bool HasRegions(const NetSettings& settings) {
    return std::ranges::any_of(settings.regions, [](const auto& entry) { return !entry.second.empty(); });
}

/// A room server on this machine answers at once, even while its game is busy loading.
constexpr double kLocalAnswerTime = 3;  // s

uint64_t NewTicket() {
    std::random_device entropy;
    return std::uniform_int_distribution<uint64_t>()(entropy);
}

}  // namespace

// Both are defined here because the unique_ptr members need the complete ServerLink and
// ServerThread, which the header only declares.
RoomClient::RoomClient() = default;
RoomClient::~RoomClient() = default;

void RoomClient::AddListener(RoomListener* listener) {
    // Removing first keeps one entry per listener, so that no callback reaches it twice.
    RemoveListener(listener);
    listeners_.emplace_back(listener);
}

void RoomClient::RemoveListener(RoomListener* listener) {
    std::erase_if(listeners_, [listener](const Ref<RoomListener>& held) { return !held.Get() || held == listener; });
}

std::string RoomClient::Region() const { return link_ ? link_->Region() : ""; }
int RoomClient::PingMs() const { return link_ ? RoundToInt(link_->Time().RoundTrip() * 1000) : 0; }
uint64_t RoomClient::BytesSent() const { return link_ ? link_->BytesSent() : 0; }
uint64_t RoomClient::BytesReceived() const { return link_ ? link_->BytesReceived() : 0; }
double RoomClient::RoomTime() const { return link_ ? link_->Time().Now() : 0; }

bool RoomClient::Connect() {
    if (IsConnected()) return false;
    // A room kept for rejoining is given up here; the next Update then reports it as left.
    mayRejoin_ = false;
    ticket_ = NewTicket();
    Open();
    return true;
}

bool RoomClient::Rejoin() {
    // mayRejoin_ stays set: by it Open dials the last region, and the Welcome leads on to the old
    // room.
    if (IsConnected() || !mayRejoin_) return false;
    Open();
    return true;
}

void RoomClient::Open() {
    const std::string& region = mayRejoin_ ? lastRegion_ : settings->fixedRegion;
    const std::string anyRegion = region.empty() ? "local" : region;
    Servers servers;
    if (!settings->server.empty()) {
        AddServer(servers, anyRegion, settings->server);
    } else if (HasRegions(*settings)) {
        servers = RegionalServers(*settings, region);
    } else {
        HostLocalServer();
        const NetAddress shared{.port = static_cast<uint16_t>(settings->localPort)};
        servers.push_back({anyRegion, localServer_ ? localServer_->Address() : shared});
    }
    const ServerLink::Settings link{servers, {Nickname(), ticket_}, settings->timeout, settings->keepAliveInStalls};
    link_ = std::make_unique<ServerLink>(link, simulatedIncoming, simulatedOutgoing);
    state_ = ClientState::Connecting;
    queuePaused_ = false;
    lastCause_.reset();
    retryIn_ = 0;
}

void RoomClient::HostLocalServer() {
    if (localServer_) return;
    // system_error derives from runtime_error, so its handler has to come first.
    try {
        const RoomServer::Settings local{.address = {.port = static_cast<uint16_t>(settings->localPort)}};
        localServer_ = std::make_unique<ServerThread>(local);
        Log::Info("Network: hosting rooms on {}.", localServer_->Address().Text());
    } catch (const std::system_error& error) {
        // Another game or a server may hold the port, and is then the one to join.
        if (error.code() == std::errc::address_in_use)
            portHolderAnswerBy_ = SteadySeconds() + kLocalAnswerTime;
        else
            Log::Warning("Network: {}", error.what());
    } catch (const std::runtime_error& error) {
        Log::Warning("Network: {}", error.what());
    }
}

// If hosting failed at 100.0 s, the holder has until 103.0 s. With no server chosen, Close sets
// the link's end directly, and Update reads it right after this call.
void RoomClient::GiveUpSilentPortHolder() {
    // Once the transport has answered, the greeting may only be held up in a paused queue.
    if (!portHolderAnswerBy_ || state_ != ClientState::Connecting || link_->Answered()) return;
    if (SteadySeconds() < *portHolderAnswerBy_) return;
    link_->Close(DisconnectCause::PortInUse);
}

void RoomClient::Disconnect() {
    // Cleared even when there is no connection, so that a room lost to a time-out is reported as
    // left by the next Update.
    mayRejoin_ = false;
    if (!IsConnected() || state_ == ClientState::Disconnecting) return;
    if (InRoom()) ForgetRoom();
    state_ = ClientState::Disconnecting;
    link_->Close(DisconnectCause::ByClient);
}

void RoomClient::Update() {
    // In these two states OnRoomLeft is owed already, but waits for the server's Left or for the
    // end of the link.
    const bool awaitsServer = state_ == ClientState::LeavingRoom || state_ == ClientState::Disconnecting;
    if (!mayRejoin_ && !awaitsServer) ReportRoomLeft();
    if (!link_) return;

    // Asked again before each notice, since handling one may pause the queue or start a load.
    const auto isHeld = [this] { return (queuePaused_ && state_ != ClientState::Disconnecting) || IsLoading(); };
    link_->Receive(isHeld());
    while (!isHeld()) {
        std::optional<Wire::Notice> notice = link_->TakeNotice();
        if (!notice) break;
        if (state_ != ClientState::Disconnecting) Dispatch(*notice);
    }
    GiveUpSilentPortHolder();
    if (const auto cause = link_->End()) {
        // Has to be read before EndConnection destroys the link.
        retryIn_ = link_->RetryIn();
        EndConnection(state_ == ClientState::Disconnecting ? DisconnectCause::ByClient : *cause);
    } else if (SteadySeconds() >= nextSend_)
        Flush();
}

void RoomClient::Flush() {
    if (!link_) return;
    const double period = 1.0 / std::max(sendRate, 1), now = SteadySeconds();
    // Counting from the due time keeps small delays from adding up: at 30 a second, a send due at
    // 10.000 and made at 10.010 sets the next to 10.033. After a stall until 12.0 the next is due
    // at 12.0, with no burst to catch up. An early Flush leaves the schedule alone.
    if (now >= nextSend_) nextSend_ = std::max(nextSend_ + period, now);
    link_->Flush();
}

void RoomClient::Dispatch(Wire::Notice& notice) {
    // The overload is chosen at compile time. InRoom is tested on delivery, so room notices still
    // queued when the client leaves are dropped.
    std::visit(
        [this](auto& held) {
            if constexpr (requires { Apply(held); }) {
                Apply(held);
            } else if constexpr (requires { ApplyInRoom(held); }) {
                if (InRoom()) ApplyInRoom(held);
            } else if constexpr (requires { Handle(held); }) {
                if (InRoom()) Handle(held);
            }
        },
        notice);
}

void RoomClient::Apply(Wire::Welcome&) {
    if (state_ != ClientState::Connecting) return;
    portHolderAnswerBy_.reset();
    lastRegion_ = link_->Region();
    link_->Send(Wire::Rename{Nickname()});  // it may have changed since the greeting
    // Comes before JoinRoom, which is refused unless the client is idle.
    BecomeIdle();
    if (mayRejoin_)
        JoinRoom(room_.name);
    else
        Tell(&RoomListener::OnConnectedToServer);
}

void RoomClient::EndConnection(DisconnectCause cause) {
    // A time-out shorter than the holder's time to answer ends it the same way.
    if (cause == DisconnectCause::ConnectFailed && portHolderAnswerBy_) cause = DisconnectCause::PortInUse;
    if (cause == DisconnectCause::PortInUse)
        Log::Warning("Network: UDP port {} is in use by a program that is no room server.", settings->localPort);
    portHolderAnswerBy_.reset();
    lastCause_ = cause;
    const bool timedOut = cause == DisconnectCause::ServerTimeout || cause == DisconnectCause::ClientTimeout;
    // Reads InRoom before the state changes below. A connection lost while still rejoining is not
    // in a room, so the flag falls and OnRoomLeft goes out.
    mayRejoin_ = timedOut && InRoom();
    if (InRoom()) ForgetRoom();
    link_.reset();
    state_ = ClientState::Disconnected;
    queuePaused_ = false;
    lobby_ = Lobby::Out;
    roomList_.clear();

    if (!mayRejoin_) ReportRoomLeft();
    // Told last, with link_ already gone, so that a listener may call Connect or Rejoin from the
    // callback.
    Tell(&RoomListener::OnDisconnected, cause);
}
