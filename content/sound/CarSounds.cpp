/*
 * Synthesises the sounds of a car from noise, tones and struck resonances, without recordings.
 * CarRecipes returns a table that gives for each sound its name, whether it loops, its length and
 * the function that draws it into a Signal. The calls in a chain work on what the signal holds so
 * far, so their order matters; a part that needs a filter of its own is made on a Blank and then
 * layered in. Fixed seeds make the chance in a sound repeatable and set its variants apart.
 */
#include "content/sound/Sounds.h"
#include "engine/core/Random.h"

namespace {

using enum Signal::Ends;
using enum Signal::Pass;
using enum Signal::Wave;

/// A gain or a pitch that strays from `middle` by about this share of it.
Signal::Course Wavering(const Signal& like, int seed, float hertz, float share, float middle = 1) {
    // With a middle of 760 and a share of 0.004, a drift of 1 gives about 763. The max keeps a
    // large share from turning a gain negative, which would flip the wave.
    return [drift = like.Drift(seed, hertz), share, middle](float time) {
        return middle * std::max(0.f, 1 + share * drift.At(time));
    };
}

Signal::Course Steady(float value) {
    return [value](float) { return value; };
}

/// From `start`, most of the way to `end` in `seconds`.
Signal::Course Falling(float start, float end, float seconds) {
    // After `seconds`, 63% of the way is done: from 4600 to 2100 in 0.2 s, it is near 3020 by
    // then. With `end` above `start` it rises, as in Inflate and Horn.
    return [=](float time) { return end + (start - end) * std::exp(-time / seconds); };
}

/// A dull blow on something heavy.
Signal Thud(int seed, float hertz, float decay) {
    Signal thud(decay * 7);
    // The pitch starts at 2.2 times its goal and drops within some 15 ms, for the punch of the
    // blow: from 136 towards 62 Hz in Bump.
    thud.Tone(Sine, Falling(hertz * 2.2f, hertz, 0.015f)).Layer(thud.Blank().Noise(seed).LowPass(hertz * 5), 0.5f);
    return thud.Strike(0.001f, decay);
}

/// A blow on metal or glass: modes that are no harmonics of each other.
Signal Clank(int seed, float lowest, float highest, float decay) {
    constexpr int kModes = 14;
    RandomSource random(seed);
    Signal clank(decay * 7);
    // Strike comes before the rings are added and so shapes the noise alone; the modes bring their
    // own decays.
    clank.Noise(seed).Filter(Band, highest / 2).Strike(0.0003f, decay / 6);
    for (int mode = 0; mode < kModes; ++mode) {
        // Spreads the modes evenly by ratio, not by difference: halfway from 130 to 1500 is 442
        // Hz, not 815.
        const float hertz = lowest * std::pow(highest / lowest, random.Value());
        clank.Ring(hertz, decay * random.Range(0.3f, 1), random.Range(-0.3f, 0.3f));
    }
    return clank;
}

// Drivetrain

void GearShift(Signal& out, int seed) {
    // Seeds 1 to 3 put the second, heavier blow 65, 80 and 95 ms after the first click.
    const float engages = 0.05f + 0.015f * seed;
    out.Mix(Clank(seed, 900, 3800, 0.008f), 0.4f).Mix(Clank(seed + 10, 350, 2400, 0.018f), 0.8f, engages);
    out.Mix(Thud(seed, 85 + 9 * seed, 0.03f), 0.9f, engages);
}

void ReverseWhine(Signal& out) {
    out.Tone(Saw, Wavering(out, 1, 9, 0.004f, 760)).Tone(Sine, Wavering(out, 2, 9, 0.004f, 1235), 0.3f).Noise(3, 0.3f);
    // 38 beats a second are 76 whole beats in the 2 s of the loop, so its end meets its start. A
    // new rate or length has to keep that number whole.
    out.Shape([](float time) { return 1 + 0.25f * std::sin(2 * kPi * 38 * time); }).Filter(Band, 1200, 1.2f);
}

void TurboWhistle(Signal& out) {
    // Both tones drift by seed 1, so the upper one stays an exact octave above the lower.
    out.Tone(Sine, Wavering(out, 1, 5, 0.005f, 3100), 0.6f).Tone(Sine, Wavering(out, 1, 5, 0.005f, 6200), 0.12f);
    out.Layer(out.Blank().Noise(2).Resonate({{3100, 14, 1}, {1700, 1.2f, 0.3f}}).LowPass(7000), 0.7f);
}

void BlowOff(Signal& out, float flutter) {
    out.Noise(1).Filter(Band, Falling(4600, 2100, 0.2f), 1.6f).Tone(Sine, Falling(3300, 1500, 0.25f), 0.06f);
    // The flutter slows down, at a rate of 24 - 18 * time: from 24 beats a second to about 13 at
    // 0.6 s. A flutter of 0.9 swings the gain between 0.1 and 1.9.
    out.Shape([=](float time) { return 1 + flutter * std::sin(2 * kPi * (24 - 9 * time) * time); })
        .Strike(0.012f, 0.13f);
}

void Nitrous(Signal& out) {
    out.Layer(out.Blank().Noise(1).Resonate({{2400, 2, 1}, {5200, 2, 0.7f}}).LowPass(8000), 0.7f);
    out.Layer(out.Blank().Noise(2).Filter(Low, 330, 1.2f).Shape(Wavering(out, 3, 30, 0.35f)), 1);
}

/// It is repeated for as long as the exhaust flames.
void ExhaustPops(Signal& out, int seed) {
    RandomSource random(seed);
    // No pop starts in the last 0.2 s, so that the crack of 0.1 s and the thud of 0.126 s can
    // finish. A length of 0.6 s gets 3 to 9 pops.
    for (float time = 0, size = 1; time < out.Seconds() - 0.2f; time += random.Range(0.045f, 0.16f)) {
        Signal crack = Signal(0.1f).Noise(random.Int(0, 999)).LowPass(random.Range(1500, 4200)).Strike(0.0003f, 0.009f);
        out.Mix(crack, 2.5f * size, time).Mix(Thud(seed, random.Range(75, 125), 0.018f), size, time);
        size = random.Range(0.25f, 0.85f);
    }
    out.Echo(0.0074f, -0.45f).Saturate(0.35f);
}

// Tyres and air

/// Several patches of tread stick and slip, each at its own unsteady pitch.
void SkidAsphalt(Signal& out) {
    int seed = 0;
    for (const float hertz : {1010.f, 1130.f, 1290.f}) {
        // Each turn takes three new seeds, so that no two drifts move together. The lambda below
        // borrows `slow` and `fast` and must not outlive this turn.
        const Signal::Course slow = Wavering(out, ++seed, 5, 0.022f, hertz), fast = Wavering(out, ++seed, 110, 0.02f);
        Signal squeal = out.Blank().Tone(Saw, [&](float time) { return slow(time) * fast(time); });
        out.Layer(squeal.LowPass(2100).Shape(Wavering(out, ++seed, 11, 0.4f)), 0.55f);
    }
    out.Layer(out.Blank().Noise(20).Resonate({{1150, 3, 1}, {260, 1, 0.8f}}).LowPass(4000), 0.5f);
}

void SkidGrass(Signal& out) {
    out.Layer(out.Blank().Noise(1).Filter(Low, 210, 1.3f).Shape(Wavering(out, 2, 14, 0.4f)), 1);
    out.Layer(out.Blank().Grains(3, Steady(2500)).Filter(Band, 1500).LowPass(4000).Shape(Wavering(out, 4, 8, 0.3f)),
              0.45f);
}

void SkidGravel(Signal& out) {
    out.Layer(out.Blank().Noise(1).Filter(Low, 280, 1.2f).Shape(Wavering(out, 2, 20, 0.35f)), 0.8f);
    out.Layer(out.Blank().Grains(3, Steady(900)).Resonate({{850, 3, 1}, {1900, 4, 1}, {3300, 4, 0.4f}}).LowPass(4500),
              0.7f);
    // Far sparser grains, 25 against 900, through narrower resonances, so that single stones ring
    // out.
    out.Layer(out.Blank().Grains(4, Steady(25)).Resonate({{1300, 20, 1}, {2650, 25, 1}}), 0.2f);
}

void Brake(Signal& out) {
    out.Layer(out.Blank().Noise(1).Resonate({{520, 1.5f, 1}, {1700, 3, 0.6f}}).LowPass(4000), 1);
    out.Layer(out.Blank().Tone(Sine, Wavering(out, 2, 12, 0.002f, 2870)).Shape(Wavering(out, 3, 3, 0.6f)), 0.25f);
    out.Shape([](float time) { return 1 + 0.2f * std::sin(2 * kPi * 9 * time); });
}

void Wind(Signal& out) {
    out.Layer(out.Blank().Noise(1).LowPass(170).Shape(Wavering(out, 2, 7, 0.25f)), 0.6f);
    out.Layer(out.Blank().Noise(3).Filter(Band, Wavering(out, 4, 1, 0.2f, 620), 0.9f).LowPass(3500), 1);
    out.Layer(out.Blank().Noise(5).Filter(Band, Wavering(out, 6, 1, 0.08f, 1500), 9), 0.15f);
}

void Bump(Signal& out) { out.Mix(Thud(1, 62, 0.05f)).Mix(Clank(2, 240, 1300, 0.025f), 0.4f, 0.012f); }

void Deflate(Signal& out) {
    // Strike and Scale act on the hiss alone, as the bang is mixed in afterwards.
    out.Noise(1).Filter(Band, Falling(5200, 1700, 0.6f), 1.4f).Strike(0.02f, 0.4f).Scale(0.9f);
    out.Mix(Signal(0.2f).Noise(2).LowPass(3000).Strike(0.0003f, 0.02f), 2.5f).Mix(Thud(3, 95, 0.04f), 1.2f);
}

void Inflate(Signal& out) {
    out.Noise(1).Filter(Band, Falling(1200, 4300, 0.5f), 3).Fade(0.08f, 0.3f);
    out.Mix(Clank(2, 1200, 4500, 0.008f), 0.4f).Mix(Clank(3, 900, 3500, 0.012f), 0.4f, 0.75f);
}

void FlatTyre(Signal& out) {
    constexpr int kFlaps = 14;
    for (int flap = 0; flap < kFlaps; ++flap) {
        Signal slap = Signal(0.12f).Noise(flap).Filter(Band, 620, 1.5f).Strike(0.003f, 0.018f).Scale(3);
        // The flaps are spread over the whole length, 0.143 s apart in 2 s. Their number is even,
        // so that strong and weak still alternate across the seam of the loop.
        out.Mix(slap.Mix(Thud(flap, 72, 0.016f)), flap % 2 ? 0.7f : 1, out.Seconds() * flap / kFlaps);
    }
    out.Layer(out.Blank().Noise(99).LowPass(240), 0.08f);
}

// Body

/// A blow, panels that buckle one after another, and then glass and trim that scatter.
void Crash(Signal& out, int seed, int shards) {
    RandomSource random(seed);
    out.Mix(Thud(seed, random.Range(48, 68), 0.11f), 1.5f).Mix(Clank(seed, 130, 1500, 0.13f), 0.9f);
    // Each panel has its own seed and is weaker than the one before, from a gain of 0.96 down to
    // 0.26. The sixth comes after 0.06 to 0.27 s.
    for (int panel = 1; panel <= 6; ++panel)
        out.Mix(Clank(seed * 10 + panel, 260, 3600, 0.045f), 1.1f - 0.14f * panel, random.Range(0.01f, 0.045f) * panel);

    Signal crunch = out.Blank().Grains(seed, Falling(5000, 0, 0.12f)).Strike(0.002f, 0.3f);
    out.Layer(crunch.Resonate({{480, 2, 1.3f}, {1250, 3, 1}, {2900, 2, 0.6f}}), 0.22f).Saturate(0.35f);
    for (int shard = 0; shard < shards; ++shard) {
        // Squaring bunches the shards early: a draw of 0.5 becomes 0.25, which puts the shard at
        // 0.25 s with a gain of about 0.16. The latest come at 0.85 s and are the faintest.
        const float late = Square(random.Value());
        out.Mix(Clank(seed * 100 + shard, 2800, 9500, 0.022f), Lerp(0.2f, 0.03f, late), 0.05f + 0.8f * late);
    }
    out.Mix(out.Reverberation(0.8f), 0.3f);
}

void Scrape(Signal& out) {
    out.Grains(1, Wavering(out, 2, 16, 0.6f, 2200));
    out.Resonate({{310, 5, 1}, {740, 12, 1.2f}, {1630, 18, 1.4f}, {2480, 22, 1.2f}, {3950, 20, 0.8f}}, 0.04f);
}

void ConeHit(Signal& out) {
    // x is the time of a bounce and y its gain.
    for (const Vec2& bounce : {Vec2(0, 1), Vec2(0.19f, 0.35f), Vec2(0.31f, 0.18f)}) {
        Signal knock = Signal(0.2f).Noise(1).Strike(0.0005f, 0.007f).Resonate({{330, 9, 5}, {760, 8, 3}, {1500, 4, 1}});
        out.Mix(knock.Mix(Thud(2, 130, 0.02f), 0.4f), bounce.y, bounce.x);
    }
}

// Signals

void IndicatorRelay(Signal& out) { out.Mix(Clank(7, 1300, 4200, 0.005f)).Ring(620, 0.008f, 0.5f); }

/// Two diaphragms a third apart, each rising to its pitch, through a flared horn.
void Horn(Signal& out, float hertz) {
    for (const float tone : {hertz, hertz * 1.245f}) out.Tone(Saw, Falling(tone * 0.88f, tone, 0.015f));
    out.Saturate(0.8f).Resonate({{hertz * 2.2f, 2, 1}, {hertz * 5.6f, 3, 1.2f}}, 0.25f).LowPass(5000);
    // In a horn of 0.8 s, `end` is 0.6 s: the gain starts to fall at 0.56 s and is zero at 0.6 s.
    // The last quarter is left to the reverberation, which is added after this so that it is not
    // cut off.
    out.Shape([end = out.Seconds() * 0.75f](float time) {
        return Clamp01(time / 0.012f) * InverseLerp(end, end - 0.04f, time);
    });
    out.Mix(out.Reverberation(), 0.25f);
}

/// A slow wail, then quick yelps.
void Siren(Signal& out) {
    constexpr float kWail = 3.6f, kYelp = 0.3f;
    out.Tone(Pulse, [](float time) {
        // The phase runs from 0 to 1 over the wail and over each yelp. The sine takes the pitch
        // from 640 to 1420 and back, so the pieces join at 640; the power of 0.8 puts the top at
        // 42% of the way.
        const float phase = time < kWail ? time / kWail : std::fmod(time - kWail, kYelp) / kYelp;
        return Lerp(640, 1420, std::sin(kPi * std::pow(phase, 0.8f)));
    });
    out.Resonate({{1150, 1.2f, 1}, {2700, 2, 0.5f}}).LowPass(4500).Echo(0.083f, 0.22f, 0.6f);
}

}  // namespace

// The siren's 5.4 s are the wail of 3.6 s and six yelps of 0.3 s, so its loop closes on a whole
// yelp; change these together. Lambdas fill in the seed, pitch or flutter where a function takes
// more than the signal.
std::vector<SoundRecipe> CarRecipes() {
    return {
        {"GearShift1", Once, 0.3f, 0.6f, [](Signal& out) { GearShift(out, 1); }},
        {"GearShift2", Once, 0.3f, 0.6f, [](Signal& out) { GearShift(out, 2); }},
        {"GearShift3", Once, 0.3f, 0.6f, [](Signal& out) { GearShift(out, 3); }},
        {"Reverse", Loop, 2, 0.06f, ReverseWhine},
        {"Turbo", Loop, 2, 0.022f, TurboWhistle},
        {"BlowOff1", Once, 0.6f, 0.7f, [](Signal& out) { BlowOff(out, 0.1f); }},
        {"BlowOff2", Once, 0.6f, 0.7f, [](Signal& out) { BlowOff(out, 0.9f); }},
        {"Nitrous", Loop, 2, 0.15f, Nitrous},
        {"ExhaustPop1", Once, 0.6f, 0.6f, [](Signal& out) { ExhaustPops(out, 1); }},
        {"ExhaustPop2", Once, 0.7f, 0.6f, [](Signal& out) { ExhaustPops(out, 2); }},
        {"ExhaustPop3", Once, 0.8f, 0.6f, [](Signal& out) { ExhaustPops(out, 3); }},
        {"SkidAsphalt", Loop, 3, 0.15f, SkidAsphalt},
        {"SkidGrass", Loop, 3, 0.16f, SkidGrass},
        {"SkidGravel", Loop, 3, 0.16f, SkidGravel},
        {"Brake", Loop, 2, 0.1f, Brake},
        {"Wind", Loop, 5, 0.28f, Wind},
        {"Bump", Once, 0.35f, 0.7f, Bump},
        {"Deflate", Once, 1.6f, 0.8f, Deflate},
        {"Inflate", Once, 1, 0.35f, Inflate},
        {"FlatTyre", Loop, 2, 0.13f, FlatTyre},
        {"Crash1", Once, 1, 0.9f, [](Signal& out) { Crash(out, 1, 0); }},
        {"Crash2", Once, 1.2f, 0.9f, [](Signal& out) { Crash(out, 2, 6); }},
        {"Crash3", Once, 1.3f, 0.9f, [](Signal& out) { Crash(out, 3, 18); }},
        {"Crash4", Once, 1.3f, 0.9f, [](Signal& out) { Crash(out, 4, 32); }},
        {"Scrape", Loop, 2, 0.15f, Scrape},
        {"ConeHit", Once, 0.55f, 0.6f, ConeHit},
        {"Indicator", Once, 0.08f, 0.3f, IndicatorRelay},
        {"Horn", Once, 0.8f, 0.7f, [](Signal& out) { Horn(out, 410); }},
        {"HornHeavy", Once, 1.3f, 0.8f, [](Signal& out) { Horn(out, 185); }},
        {"Siren", Loop, 5.4f, 0.2f, Siren},
    };
}
