#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

/// The numbers that client and server must agree on.
namespace Protocol {

inline constexpr uint32_t kVersion = 1;
inline constexpr uint16_t kDefaultPort = 27460;

// Sizes, in bytes
inline constexpr size_t kMaxRequest = 32 << 10;
inline constexpr size_t kMaxNotice = 1 << 20;
inline constexpr size_t kMaxNickname = 64;
inline constexpr size_t kMaxName = 128;            ///< of a room, a template or a call
inline constexpr size_t kMaxProperties = 8 << 10;  ///< of one room or player
inline constexpr size_t kMaxListing = 1 << 10;     ///< a room's lobby keys, and again their properties

inline constexpr size_t kMaxArguments = 32;
inline constexpr int kMaxPlayers = 32;
/// The name in which a game speaks in its room's chat. No member goes by it, nor by a look-alike of it.
inline constexpr const char* kVoiceOfTheGame = "SYSTEM";
/// In place of an actor number: the room itself, as an owner or as the holder of properties.
inline constexpr int kRoom = 0;

/// Scene views have the ids below this. Each actor numbers what it creates within a span of its own, and so need not
/// ask the server for an id.
inline constexpr int kViewsPerActor = 10'000;
inline constexpr int kLastActor = INT32_MAX / kViewsPerActor - 1;
constexpr bool IsSceneView(int view) { return view > 0 && view < kViewsPerActor; }
constexpr int CreatorOf(int view) { return view / kViewsPerActor; }

/// Shortens a text to at most `size` bytes, never in the middle of a UTF-8 character.
void CutText(std::string& text, size_t size);

}  // namespace Protocol

enum class DisconnectCause {
    ServerTimeout,  ///< the server fell silent
    ClientTimeout,  ///< the server no longer heard this client
    ByClient,
    ConnectFailed,
    ProtocolError,  ///< the server sent what cannot be read, or more than can be held
    Kicked,
    Misbehaved,  ///< the server dropped this client for breaking a rule or a bound
    ServerClosed,
    ServerFull,
    WrongVersion,
    /// This game could not host on its local port, and what holds the port is no room server. Never sent.
    PortInUse,
    /// The server turns this client's address away for a while, for what its connections cost; it says for how long.
    ServerBusy,
    Count
};

/// Why a room could not be created or joined.
enum class RoomError { NameTaken, NotFound, Closed, Full, NoMatch, BadOptions, TooManyRooms, Count };

enum class Delivery { Reliable, Unreliable };

/// Seconds on a clock that never jumps, whatever the game's own time does.
double SteadySeconds();
/// The processor time that the calling thread has used, in seconds, which other load on the machine disturbs little.
double ThreadSeconds();
