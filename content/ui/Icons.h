#pragma once

/// Icons are characters of the icon font, so they can stand in any label: `fmt::format("{} 12", Icons::coin)`.
namespace Icons {

using Icon = const char*;

// Navigation
inline constexpr Icon back = "\uF04D", forward = "\uF054", left = "\uF141", right = "\uF142", up = "\uF143",
                      down = "\uF140", arrowLeft = "\uF04E", arrowRight = "\uF055", arrowUp = "\uF05E",
                      arrowDown = "\uF046", doubleUp = "\uF13F", doubleDown = "\uF13C", close = "\uF156",
                      check = "\uF12C", plus = "\uF415", minus = "\uF374", menu = "\uF35C", home = "\uF2DC",
                      exit = "\uF206", power = "\uF425", settings = "\uF493", tune = "\uF62E", refresh = "\uF450",
                      restore = "\uF06F", search = "\uF349", edit = "\uF3EB", remove = "\uF1C0", save = "\uF193",
                      copy = "\uF18F", folder = "\uF24B";

// Notices
inline constexpr Icon info = "\uF2FC", help = "\uF2D7", warning = "\uF026", error = "\uF028", success = "\uF5E0",
                      lock = "\uF33E", unlocked = "\uF33F", star = "\uF4CE", dot = "\uF12F";

// Playback
inline constexpr Icon play = "\uF40A", pause = "\uF3E4", stop = "\uF4DB", record = "\uF44A", rewind = "\uF45F",
                      fastForward = "\uF211", previous = "\uF4AE", next = "\uF4AD", stepBack = "\uF4D5",
                      stepForward = "\uF4D7", repeat = "\uF456", replay = "\uF459", movie = "\uF381";

// Cars
inline constexpr Icon car = "\uF10B", steering = "\uF4D4", speedometer = "\uF4C5", gauge = "\uF29A", engine = "\uF1FA",
                      fuel = "\uF298", nitrous = "\uF647", fire = "\uF238", flash = "\uF241", handbrake = "\uF3E3",
                      lights = "\uF335", beam = "\uF5A7", hazard = "\uF02A", oil = "\uF3C7", temperature = "\uF50F",
                      wrench = "\uF5B7", paint = "\uF3D8", spray = "\uF665", wheel = "\uF025", sticker = "\uF5D0",
                      horn = "\uF0E6", truck = "\uF53D", wash = "\uF10E", key = "\uF306", lookBack = "\uF464";

// The game
inline constexpr Icon money = "\uF1B3", coin = "\uF178", cart = "\uF110", trophy = "\uF538", flag = "\uF23C",
                      timer = "\uF51B", clock = "\uF150", police = "\uF483", shield = "\uF498", damage = "\uF2D4",
                      map = "\uF34D", marker = "\uF34E", navigation = "\uF390", road = "\uF462", city = "\uF146",
                      target = "\uF4FE", trafficLight = "\uF52B", day = "\uF599", night = "\uF594", crown = "\uF1A5",
                      school = "\uF474", trend = "\uF535", wallet = "\uF584", heart = "\uF2D1", suspect = "\uF5F9",
                      bowling = "\uF0D3";

// People
inline constexpr Icon player = "\uF004", players = "\uF00E", chat = "\uF369", send = "\uF48A", online = "\uF1E7",
                      signal = "\uF4A2", wifi = "\uF5A9";

// Devices
inline constexpr Icon camera = "\uF100", cameraSwitch = "\uF108", eye = "\uF208", monitor = "\uF379", sound = "\uF57E",
                      mute = "\uF581", music = "\uF387", gamepad = "\uF297", keyboard = "\uF30C", mouse = "\uF37D",
                      phone = "\uF11C", tilt = "\uF475", bug = "\uF0E4", console = "\uF18D", chart = "\uF12A";

}  // namespace Icons
