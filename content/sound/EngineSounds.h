#pragma once

#include <string>
#include <string_view>

/// What a car's engine sounds like.
enum class EngineVoice { Four, Six, V8, Super };

/// One of the loops that are blended into an engine's sound.
struct EngineLayer {
    std::string_view name;
    float rpm;  ///< the speed that it has at pitch 1
};
inline constexpr EngineLayer kIdleLayer{"Idle", 800}, kLowLayer{"Low", 2200}, kMediumLayer{"Med", 4000},
    kHighLayer{"High", 6000};

/// "V8LowOn".
std::string EngineClipName(EngineVoice voice, const EngineLayer& layer, bool onThrottle);
