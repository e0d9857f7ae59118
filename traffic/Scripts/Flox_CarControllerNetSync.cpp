/*
 * Sends the state of a car that this client owns, and moves a car owned elsewhere through the
 * states that arrive for it. The writing side takes a new sample when the tier's interval has
 * passed or the car steers or brakes hard; between samples it repeats the last one. The reading
 * side keeps a previous and a next state, and each physics step places the body between the two at
 * a moment slightly behind the room's clock, or guesses on from the newer one. The tier follows
 * the nearest player's distance on the owner and comes with the stream elsewhere, setting the
 * interval on both sides.
 */
#include "traffic/Scripts/Flox_CarControllerNetSync.h"

#include "engine/core/Log.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scenes.h"
#include "online/client/Network.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_Players.h"
#include "traffic/Scripts/Flox_TrafficSpawner.h"

namespace {

constexpr float kRepeatDistance = 0.01f;  // m; a state this near the last is the same one again
constexpr float kFarthestGuess = 3;       // m beyond the last state
constexpr float kShortestSpan = 0.0001f;  // s

}  // namespace

// The slower of the two network rates is the real ceiling. The floor of 1 gives
// `ResolveSendInterval` a valid range to clamp to and keeps it from dividing by zero.
int Flox_CarControllerNetSync::GetMaxNetworkRate() {
    return std::max(1, std::min(Net().sendRate, Net().serializationRate));
}

int Flox_CarControllerNetSync::GetRateForTier(SyncRateTier tier) const {
    return tier == SyncRateTier::Near ? nearSyncRate : tier == SyncRateTier::Medium ? mediumSyncRate : farSyncRate;
}

// A rate above the network's ceiling gains nothing: 15 Hz asked for under a ceiling of 10 gives
// 0.1 s.
float Flox_CarControllerNetSync::ResolveSendInterval(int rate) { return 1.f / ClampInt(rate, 1, GetMaxNetworkRate()); }

// An exponential share, so two short steps close as much of the gap as one long step of the same
// total time. With a dampening of 0.8, 0.1 s gives about 0.077; a negative factor counts as zero.
float Flox_CarControllerNetSync::CalculateVelocityLerpFactor(float dt) const {
    return 1 - std::exp(-std::max(0.f, velocityDampening) * std::max(0.f, dt));
}

float Flox_CarControllerNetSync::GetMinDistanceToAllPlayers() {
    const Vec3 position = Object().Position();
    const std::vector<Vec3>* players = Flox_Players::Get().Positions();
    if (players && !players->empty()) {
        const auto distance = [position](Vec3 player) { return Distance(player, position); };
        // `min` compares by distance but returns the player's position, so the distance is taken
        // once more.
        return distance(std::ranges::min(*players, {}, distance));
    }
    if (showSyncTierDebug)
        Log::Warning("[Flox Traffic Sync] {}: allPlayers is empty or null. GameplayManager: {}, allPlayers: {}",
                     Object().name, players ? "OK" : "NULL", players ? "0" : "NULL");
    const Flox_TrafficSpawner* spawner = Spawner();
    // With no spawner either, 0 puts the car in the nearest tier for any positive threshold, so it
    // is sent more often rather than too seldom.
    return spawner ? Distance(spawner->Object().Position(), position) : 0;
}

Flox_TrafficSpawner* Flox_CarControllerNetSync::Spawner() {
    return Cached(cachedSpawner_, [] { return Scenes::Find<Flox_TrafficSpawner>(); });
}

void Flox_CarControllerNetSync::OnCreate() {
    carController_ = Object().Get<Flox_CarController>();
    view_ = Object().Get<NetView>();
    if (!carController_) {
        Log::Error("Flox_CarControllerNetSync requires Flox_CarController component on the same GameObject!");
        SetEnabled(false);
    }
}

void Flox_CarControllerNetSync::OnEnable() {
    // States from the car's last outing would drag it across the town until a new one came.
    hasBufferedState = false;
    // An empty `lastSent_` makes the first write take a new sample instead of repeating the pose
    // from before the car was put away.
    lastSent_.reset();
    // The tier outlives the deactivation, but its interval is worked out again because the
    // network's rates may have changed.
    SetTier(currentSyncTier);

    // The master's cars are in no pool on this client, so nothing else would see to them.
    Flox_TrafficSpawner* spawner = Net().InRoom() ? Spawner() : nullptr;
    if (!spawner || !carController_) return;
    if (!Object().Parent()) Object().SetParent(&spawner->Container());
    carController_->isNight = spawner->isNight;
}

// Keeps the interval in step with the tier. A reader calls this with the tier received but looks
// up the rate in its own settings.
void Flox_CarControllerNetSync::SetTier(SyncRateTier tier) {
    currentSyncTier = tier;
    currentSendInterval = ResolveSendInterval(GetRateForTier(tier));
}

void Flox_CarControllerNetSync::OnFrame() {
    if (!Net().InRoom() || !view_ || !view_->IsMine()) return;
    syncTierUpdateTimer_ += Clock::FrameTime();
    if (syncTierUpdateTimer_ < syncTierUpdateInterval) return;
    syncTierUpdateTimer_ = 0;
    UpdateTier();
}

void Flox_CarControllerNetSync::UpdateTier() {
    const float distance = GetMinDistanceToAllPlayers();
    const SyncRateTier before = currentSyncTier;
    // The limits are exclusive: with 50 and 150 m, a car at 50 m is already Medium and one at 150
    // m is Far.
    SetTier(distance < nearDistanceThreshold     ? SyncRateTier::Near
            : distance < mediumDistanceThreshold ? SyncRateTier::Medium
                                                 : SyncRateTier::Far);
    if (showSyncTierDebug && currentSyncTier != before)
        Log::Info("[Flox Traffic Sync] {}: tier {} -> {} at {:.0f}Hz (minDistance: {:.1f}m, network cap: {}Hz)",
                  Object().name, EnumName(before), EnumName(currentSyncTier), 1 / currentSendInterval, distance,
                  GetMaxNetworkRate());
}

// One path serves both directions: the locals are filled from `lastSent_` first, then `Sync`
// handles them in a fixed order. Changing that order or a type changes the format for every
// client.
void Flox_CarControllerNetSync::OnSerializeNetView(NetStream& stream, const NetMessageInfo& info) {
    if (!carController_ || !carController_->Rigid()) return;
    if (stream.IsWriting() && ShouldSendUpdate()) lastSent_ = TakeSample();

    // A copy, so that values read from the stream never end up in `lastSent_`.
    Sample sample = lastSent_.value_or(Sample());
    BufferedState& motion = sample.motion;
    Color color = carController_->syncedBodyColor;
    auto tier = static_cast<uint8_t>(currentSyncTier);
    stream.Sync(motion.position, motion.rotation, motion.velocity, motion.angularVelocity, sample.throttle,
                sample.brake, sample.steer, color, tier);
    // The tier arrives as a bare byte, so a value beyond the last enumerator is turned away before
    // it is cast, and the whole state with it.
    if (!stream.Commit() || tier > static_cast<uint8_t>(SyncRateTier::Far)) return;

    motion.rotation = Normalized(motion.rotation);
    // The sample's own time is not in the stream. The message's send time takes its place, which
    // puts it on the clock that `FollowBuffer` reads.
    motion.time = info.sentAt;
    carController_->ApplyReceivedColor(color);
    SetTier(static_cast<SyncRateTier>(tier));
    Receive(sample);
}

// The empty check has to come first, as the last test reads through `lastSent_`. Both times there
// are real time, unlike those of received states.
bool Flox_CarControllerNetSync::ShouldSendUpdate() const {
    return !lastSent_ || std::abs(carController_->steerInput) > 0.7f || carController_->brakeInput > 0.8f ||
           Clock::RealTime() - lastSent_->motion.time >= currentSendInterval;
}

Flox_CarControllerNetSync::Sample Flox_CarControllerNetSync::TakeSample() const {
    Flox_CarController& car = *carController_;
    const Body& body = *car.Rigid();
    return {{Object().Position(), Object().Rotation(), body.Velocity(), body.AngularVelocity(), Clock::RealTime()},
            car.throttleInput,
            car.brakeInput,
            car.steerInput};
}

void Flox_CarControllerNetSync::Receive(const Sample& sample) {
    syncedThrottleInput = sample.throttle;
    syncedBrakeInput = sample.brake;
    syncedSteerInput = sample.steer;

    const Vec3 position = sample.motion.position;
    // Repeats of one sample end here. The time of `nextState` stays that of its first arrival,
    // because a newer one would stretch the span with no movement to fill it.
    if (hasBufferedState && Distance(position, nextState.position) <= kRepeatDistance) {
        // A car that has come to rest must not be guessed onwards at the speed it last moved with.
        nextState.velocity = sample.motion.velocity;
        return;
    }
    // The first state fills both slots, giving a span of zero, which `FollowBuffer` handles apart.
    previousState = hasBufferedState ? nextState : sample.motion;
    nextState = sample.motion;
    hasBufferedState = true;
}

void Flox_CarControllerNetSync::OnPhysicsStep() {
    if (!Net().InRoom() || !view_ || view_->IsMine() || !carController_ || !carController_->Rigid()) return;
    if (hasBufferedState) FollowBuffer();
    carController_->throttleInput = syncedThrottleInput;
    carController_->brakeInput = syncedBrakeInput;
    carController_->steerInput = syncedSteerInput;
}

void Flox_CarControllerNetSync::FollowBuffer() {
    // Subtracted as doubles and narrowed afterwards, since a large room time in a float would lose
    // the milliseconds that matter here.
    const auto span = static_cast<float>(nextState.time - previousState.time);
    // Without a usable pair the jump is measured from where the car stands, so a first state far
    // away snaps it there instead of dragging it.
    const Vec3 before = span > kShortestSpan ? previousState.position : Object().Position();
    if (Distance(before, nextState.position) > teleportDistanceThreshold) return Snap(nextState);

    // The room's clock is the frame's, and steps fall unevenly among frames: taken as it is, it makes the car judder.
    const double stepTime = Net().RoomTime() - Clock::StepBlend() * Clock::StepLength();
    // The delay is at least one send interval, so that the next state has usually arrived before
    // it is needed: at 7 Hz it is 0.143 s rather than the default 0.1 s.
    const double renderTime = stepTime - std::max(interpolationBackTime, currentSendInterval);
    if (span <= kShortestSpan) {
        EaseTowards(nextState.position, nextState.rotation);
    } else if (renderTime <= nextState.time) {
        // For states sent at 10.0 and 10.1 s, a render time of 10.04 s gives 0.4. A render time
        // before the older state clamps to 0 and holds the car there.
        const float t = Clamp01(static_cast<float>(renderTime - previousState.time) / span);
        carController_->Rigid()->MoveTo(HermitePosition(t, span));
        carController_->Rigid()->TurnTo(Slerp(previousState.rotation, nextState.rotation, t));
    } else {
        // Past the newest state the car runs on at its last velocity, but no farther than the cap:
        // at 20 m/s that is reached after 0.15 s, so a lost connection does not send it down the
        // road.
        const Vec3 guess = nextState.velocity * static_cast<float>(renderTime - nextState.time);
        EaseTowards(nextState.position + ClampLength(guess, kFarthestGuess), nextState.rotation);
    }
    BlendVelocity(nextState, std::max(Clock::FrameTime(), std::abs(span)));
}

// A cubic Hermite curve whose tangents are velocity times span, in metres: 15 m/s over 0.1 s gives
// 1.5 m. Both tangent weights are zero at t = 0 and t = 1, so they bend the path without moving
// its ends.
Vec3 Flox_CarControllerNetSync::HermitePosition(float t, float span) const {
    const Vec3 from = previousState.position, to = nextState.position;
    // A velocity that points away from the next state would make the car back off before it
    // advances, so that tangent is dropped.
    const bool backwards = Dot(previousState.velocity, to - from) < 0;
    const Vec3 leaving = backwards ? Vec3() : ClampLength(previousState.velocity * span, hermiteTangentClamp);
    const Vec3 arriving = ClampLength(nextState.velocity * span, hermiteTangentClamp);
    return Lerp(from, to, Ease(t)) + leaving * (t * Square(1 - t)) - arriving * (Square(t) * (1 - t));
}

// Velocities are replaced along with the pose, otherwise the body would carry its old motion on
// from the new place.
void Flox_CarControllerNetSync::Snap(const BufferedState& state) {
    Body& body = *carController_->Rigid();
    Object().SetPose({state.position, state.rotation});
    body.SetVelocity(state.velocity);
    body.SetAngularVelocity(state.angularVelocity);
}

void Flox_CarControllerNetSync::EaseTowards(Vec3 position, Quat rotation) {
    Body& body = *carController_->Rigid();
    body.MoveTo(Lerp(body.Position(), position, Clock::FrameTime() * positionInterpolationSpeed));
    body.TurnTo(Slerp(body.Rotation(), rotation, Clock::FrameTime() * rotationInterpolationSpeed));
}

void Flox_CarControllerNetSync::BlendVelocity(const BufferedState& state, float dt) {
    if (!useVelocitySmoothing) return;
    Body& body = *carController_->Rigid();
    const float share = CalculateVelocityLerpFactor(dt);
    body.SetVelocity(Lerp(body.Velocity(), state.velocity, share));
    body.SetAngularVelocity(Lerp(body.AngularVelocity(), state.angularVelocity, share));
}
