#pragma once

namespace Ostrel_GameStates {

/// The player has control of the car only in `Started`.
enum class GameState { Stopped, Countdown, Paused, Started };

}  // namespace Ostrel_GameStates
