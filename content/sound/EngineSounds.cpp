#include "content/sound/EngineSounds.h"

#include "content/sound/Sounds.h"
#include "engine/core/Enum.h"
#include "engine/core/Random.h"

namespace {

using enum Signal::Ends;
using enum Signal::Pass;
using enum Signal::Wave;

constexpr float kSecondsPerCycleAtOneRpm = 120;  // four strokes are two turns
constexpr float kLoopSeconds = 2.4f;             // whole cycles at every multiple of 50 rpm

struct Character {
    /// How strongly each cylinder reaches the ear, in firing order. Unevenness adds the tones below the firing
    /// frequency that are heard as growl.
    std::vector<float> cylinders;
    float stagger;    ///< share of the firing interval by which the weaker cylinders arrive late
    float pipeDelay;  ///< s, to the end of the exhaust and back
    std::vector<Signal::Resonance> body;
    float brightness;  ///< Hz
    float rasp;        ///< turbulence in the pulses
    float clatter;     ///< valves and injectors
};

// clang-format off
const Character kFour{{1, 0.78f, 0.92f, 0.66f}, 0.15f, 0.0068f,
    {{170, 2, 1}, {430, 3, 1.3f}, {980, 3, 1.1f}, {2100, 3, 0.7f}}, 2900, 0.3f, 0.07f};
const Character kSix{{1, 0.62f, 0.95f, 0.55f, 0.8f, 0.72f}, 0.25f, 0.0086f,
    {{130, 2, 1.2f}, {340, 2.5f, 1.4f}, {760, 3, 1.1f}, {1600, 3, 0.7f}}, 2700, 0.22f, 0.04f};
// A cross-plane crank fires its banks left, right, left, left, right, left, right, right.
const Character kV8{{1, 0.42f, 0.95f, 0.85f, 0.5f, 1, 0.4f, 0.48f}, 0.4f, 0.0118f,
    {{85, 1.6f, 1.7f}, {220, 2.5f, 1.5f}, {520, 3, 1.1f}, {1150, 3, 0.6f}}, 2100, 0.26f, 0.03f};
const Character kSuper{{1, 0.55f, 0.96f, 0.66f, 0.8f, 0.5f, 1, 0.6f, 0.84f, 0.7f}, 0.25f, 0.0047f,
    {{210, 2, 0.9f}, {620, 3, 1.4f}, {1350, 3, 1.7f}, {2700, 3, 1.1f}}, 4300, 0.16f, 0.04f};
const Character kDiesel{{1, 0.72f, 0.9f, 0.8f, 0.96f, 0.66f}, 0.2f, 0.0155f,
    {{70, 1.6f, 1.6f}, {180, 2.5f, 1.4f}, {410, 3, 1}, {900, 3, 0.5f}}, 1300, 0.3f, 0.2f};
// clang-format on

const Character& CharacterOf(EngineVoice voice) {
    const Character* const characters[] = {&kFour, &kSix, &kV8, &kSuper};
    return *characters[static_cast<int>(voice)];
}

/// The pressure at the exhaust valves. No two firings are alike, least of all off the throttle.
Signal FiringPulses(const Signal& like, const Character& engine, float rpm, bool onThrottle) {
    const size_t cylinders = engine.cylinders.size();
    const double interval = kSecondsPerCycleAtOneRpm / rpm / cylinders;
    const float decay = std::min<float>(interval * 0.22f, 0.003f), roughness = onThrottle ? 0.1f : 0.2f;
    const Signal pulse = Signal(decay * 8).Add([](float) { return 1; }).Strike(onThrottle ? 0.00015f : 0.0004f, decay);

    RandomSource random(static_cast<int>(rpm) + cylinders);
    Signal pulses = like.Blank();
    for (int firing = 0; firing < RoundToInt(like.Seconds() / interval); ++firing) {
        const float strength = engine.cylinders[firing % cylinders];
        const float late = engine.stagger * (1 - strength) + random.Range(0, roughness * 0.2f);
        pulses.Mix(pulse, strength * (1 + random.Range(-roughness, roughness)), (firing + late) * interval);
    }
    return pulses;
}

/// Where the firing frequency meets a resonance it drowns all else, and the engine would whistle rather than roar.
void TameFiringTone(Signal& exhaust, float hertz) {
    const Signal tone = Signal(exhaust).Filter(Band, hertz, 12);
    const float rest = Signal(exhaust).Mix(tone, -1).Loudness();
    exhaust.Mix(tone, std::min(0.f, 0.8f * rest / tone.Loudness() - 1));
}

void RunEngine(Signal& out, const Character& engine, float rpm, bool onThrottle) {
    const Signal pulses = FiringPulses(out, engine, rpm, onThrottle);
    const auto pulsing = [&](float time) { return pulses.At(time); };
    const float revs = InverseLerp(kIdleLayer.rpm, kHighLayer.rpm, rpm);

    Signal exhaust = Signal(pulses).HighPass(30).SetLoudness(1);
    exhaust.Layer(out.Blank().Noise(1).LowPass(3000).Shape(pulsing), engine.rasp * Lerp(0.8f, 1.4f, revs));
    exhaust.Echo(engine.pipeDelay, -0.45f, 0.6f).Resonate(engine.body, 0.3f);
    TameFiringTone(exhaust, rpm / kSecondsPerCycleAtOneRpm * engine.cylinders.size());
    exhaust.Saturate(onThrottle ? 0.7f : 0.3f);
    exhaust.LowPass(engine.brightness * Lerp(0.55f, 1.2f, revs) * (onThrottle ? 1 : 0.5f));
    out.Layer(exhaust, 1);

    Signal valves = out.Blank().Noise(2).Shape([&](float time) { return Square(pulses.At(time)); });
    out.Layer(valves.Resonate({{1900, 4, 1}, {3400, 5, 0.8f}}).LowPass(5000), engine.clatter);
    if (onThrottle)
        out.Layer(out.Blank().Noise(3).Shape(pulsing).Filter(Band, Lerp(350, 900, revs), 2).LowPass(2500), 0.16f);
}

SoundRecipe EngineLoop(std::string name, const Character& engine, float rpm, bool onThrottle) {
    return {std::move(name), Loop, kLoopSeconds, onThrottle ? 0.26f : 0.15f,
            [&engine, rpm, onThrottle](Signal& out) { RunEngine(out, engine, rpm, onThrottle); }};
}

/// The motor labours through each compression for a second; then the engine catches and settles.
void Starter(Signal& out) {
    constexpr float kCatch = 0.85f;
    const auto labour = [](float time) { return 0.5f + 0.5f * std::sin(2 * kPi * (7 + 2 * time) * time); };
    const auto cranking = [](float time) { return Clamp01(time / 0.06f) * InverseLerp(kCatch + 0.15f, kCatch, time); };
    const auto motorHertz = [&](float time) { return (150 + 55 * labour(time)) * Lerp(0.6f, 1, time / 0.15f); };
    Signal motor = out.Blank().Tone(Saw, motorHertz).Noise(4, 0.5f).Resonate({{620, 3, 1}, {1500, 4, 1}}, 0.1f);
    out.Layer(motor.Shape([&](float time) { return cranking(time) * Lerp(1, 0.4f, labour(time)); }), 0.7f);
    Signal chuffs = out.Blank().Noise(5).Filter(Low, 190, 1.5f);
    out.Layer(chuffs.Shape([&](float time) { return cranking(time) * Square(1 - labour(time)); }), 0.6f);
    out.Ring(1250, 0.008f, 2).Ring(310, 0.02f, 2);

    const auto flare = [](float time) { return Square(std::sin(kPi * std::sqrt(InverseLerp(kCatch, 1.7f, time)))); };
    Signal firing = out.Blank().Tone(Saw, [&](float time) { return 38 + 50 * flare(time); });
    out.Layer(firing.Noise(6, 0.25f).Echo(kSix.pipeDelay, -0.45f).Resonate(kSix.body).LowPass(1800).Shape(flare), 1);
}

}  // namespace

std::string EngineClipName(EngineVoice voice, const EngineLayer& layer, bool onThrottle) {
    return EnumName(voice) + std::string(layer.name) + (onThrottle ? "On" : "Off");
}

std::vector<SoundRecipe> EngineRecipes() {
    std::vector<SoundRecipe> recipes{{"Starter", Once, 1.7f, 0.55f, Starter}};
    for (const bool on : {true, false}) {
        for (const EngineVoice voice : {EngineVoice::Four, EngineVoice::Six, EngineVoice::V8, EngineVoice::Super})
            for (const EngineLayer& layer : {kIdleLayer, kLowLayer, kMediumLayer, kHighLayer})
                recipes.push_back(EngineLoop(EngineClipName(voice, layer, on), CharacterOf(voice), layer.rpm, on));
        recipes.push_back(EngineLoop(on ? "TrafficLightOn" : "TrafficLightOff", kFour, 2400, on));
        recipes.push_back(EngineLoop(on ? "TrafficHeavyOn" : "TrafficHeavyOff", kDiesel, 1300, on));
    }
    return recipes;
}
