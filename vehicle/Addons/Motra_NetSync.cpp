/*
 * Keeps a vehicle in step between the clients of a room. The controlling client copies the vehicle
 * into state_ and writes that to the stream; the others read into the same state_, and Aim turns
 * it into a target moved on by the lag. On those copies each physics step draws the body to the
 * target and forces inputs, drivetrain and lights to the received values. following_ tells whether
 * this client is doing so, and OnPhysicsStep compares it with IsRemoteCopy to start or stop when
 * control changes hands.
 */
#include "vehicle/Addons/Motra_NetSync.h"

#include "online/client/Network.h"
#include "vehicle/Addons/Motra_WheelRPMCorrection.h"
#include "vehicle/Scripts/Vehicle/Motra_AI.h"
#include "vehicle/Scripts/Vehicle/Motra_CarController.h"
#include "vehicle/Scripts/Vehicle/Motra_Clutch.h"
#include "vehicle/Scripts/Vehicle/Motra_Differential.h"
#include "vehicle/Scripts/Vehicle/Motra_Engine.h"
#include "vehicle/Scripts/Vehicle/Motra_Input.h"
#include "vehicle/Scripts/Vehicle/Motra_Lights.h"
#include "vehicle/Scripts/Vehicle/Motra_OtherAddons.h"
#include "vehicle/Scripts/Vehicle/Motra_WheelCollider.h"

namespace {

constexpr float kLeastCompensatedSpin = 0.1f, kLeastExtrapolatedSpin = 0.01f;  // rad/s
constexpr float kLongestSilence = 1;                                           // s

/// An angular velocity is about the world's axes, so its turn comes on the left.
Quat Turned(Quat rotation, Vec3 spin, float seconds, float leastSpin) {
    // The spin is in rad/s and the Euler angles are in degrees: 1 rad/s for 0.1 s turns the body
    // by about 5.7 degrees. At or below leastSpin the rotation is returned as it came.
    return Length(spin) > leastSpin ? FromEuler(spin * seconds * kRadToDeg) * rotation : rotation;
}

}  // namespace

// One routine serves both writing and reading, so the order of the calls is the message format. A
// field added, moved or retyped here changes it for sender and receiver alike, and both must have
// vectors of the same lengths.
void Motra_NetSync::DrivingState::Sync(NetStream& stream) {
    stream.Sync(gasInput, brakeInput, steerInput, handbrakeInput, boostInput, clutchInput, engineRPM, changingGear,
                engineStarting, engineRunning, direction, currentGear, gearInput, currentGearState);
    for (size_t i = 0; i < differentialOutputLeft.size(); ++i)
        stream.Sync(differentialOutputLeft[i], differentialOutputRight[i]);
    stream.Sync(lowBeamHeadLightsOn, highBeamHeadLightsOn, indicatorsLeft, indicatorsRight, indicatorsAll);
    for (float& rpm : wheelRPMs) stream.Sync(rpm);
    stream.Sync(pose.position, pose.rotation, networkVelocity, networkAngularVelocity, sendTime);
}

// States other than these three share the code 1, so a forward gear is told apart by currentGear,
// not by this code.
int Motra_NetSync::MapGearState(GearState state) {
    switch (state) {
        case GearState::InReverseGear: return -2;
        case GearState::Park: return -1;
        case GearState::Neutral: return 0;
        default: return 1;
    }
}

// Inverts the other overload by trying its states, so the codes are written down in one place. A
// code that matches none of the three, such as 1 or 7, gives InForwardGear.
Motra_NetSync::GearState Motra_NetSync::MapGearState(int code) {
    for (GearState state : {GearState::InReverseGear, GearState::Park, GearState::Neutral})
        if (MapGearState(state) == code) return state;
    return GearState::InForwardGear;
}

// A vehicle without a view counts as this client's own, so it is never treated as a remote copy.
bool Motra_NetSync::IsMine() const { return !view_ || view_->IsMine(); }

bool Motra_NetSync::IsRemoteCopy() const { return Net().InRoom() && !IsMine(); }

float Motra_NetSync::GetTargetWheelRPM(int index) const {
    return index >= 0 && index < std::ssize(state_.wheelRPMs) ? state_.wheelRPMs[index] : 0;
}

void Motra_NetSync::OnCreate() {
    carController_ = Object().GetInParents<Motra_CarController>(Search::InactiveToo);
    view_ = Object().GetInParents<NetView>(Search::InactiveToo);
    if (!carController_) return;
    // The counts are not sent, so they stay those of the template whatever happens to the vehicle.
    state_.wheelRPMs.resize(carController_->AllWheelColliders().size());
    state_.differentialOutputLeft.resize(carController_->Differentials().size());
    // Both sides take the same length, which lets the loops over the left outputs index the right
    // ones too.
    state_.differentialOutputRight = state_.differentialOutputLeft;
}

void Motra_NetSync::OnEnable() {
    // The target may be old after a spell of being disabled. Starting again takes the vehicle's
    // present state as the target, so the body is not pulled back to where it was.
    if (following_) StartFollowing();
}

void Motra_NetSync::OnFirstFrame() {
    if (view_) view_->Observe(*this);
    const Motra_NetRates& rates = Service<Motra_NetRates>();
    Net().sendRate = rates.sendRate;
    Net().serializationRate = rates.serializationRate;
}

void Motra_NetSync::OnSerializeNetView(NetStream& stream, const NetMessageInfo& info) {
    // Without a controller there is nothing to copy from or to force, and OnCreate has not sized
    // the vectors.
    if (!carController_) return;
    if (stream.IsWriting())
        TakeState();
    else if (!following_)
        StartFollowing();
    state_.Sync(stream);
    if (!stream.Commit()) return;
    networkLag = static_cast<float>(Net().RoomTime() - info.sentAt);
    // With the default settings, a lag of 0.06 s gives 0.06 + 0.025 = 0.085 s. A lag of 0.2 s is
    // cut to the limit of 0.1 s, and a negative one, from clocks that disagree, cannot go below 0.
    Aim(Clamp(networkLag + lagCompensationTime / 2, 0, maxExtrapolationTime));
}

void Motra_NetSync::TakeState() {
    const Motra_CarController& car = *carController_;
    DrivingState& s = state_;
    s.gasInput = car.throttleInput_V;
    s.brakeInput = car.brakeInput_V;
    s.steerInput = car.steerInput_V;
    s.handbrakeInput = car.handbrakeInput_V;
    s.boostInput = car.nosInput_V;
    s.clutchInput = car.clutchInput_V;

    s.engineRPM = car.engineRPM;
    s.engineStarting = car.engineStarting;
    s.engineRunning = car.engineRunning;
    s.changingGear = car.shiftingNow;
    s.direction = car.direction;
    s.currentGear = car.currentGear;
    s.gearInput = car.gearInput_V;
    // Without a gearbox the code keeps its last value, which is 1 at the start.
    if (const Motra_Gearbox* gearbox = car.Gearbox())
        s.currentGearState = MapGearState(gearbox->currentGearState.gearState);
    const auto& differentials = car.Differentials();
    // The loop runs over the length fixed in OnCreate, not over the present list. A differential
    // that is missing by now is sent as 0, so the message keeps its layout; the wheels below
    // follow the same rule.
    for (size_t i = 0; i < s.differentialOutputLeft.size(); ++i) {
        s.differentialOutputLeft[i] = i < differentials.size() ? differentials[i]->outputLeft : 0;
        s.differentialOutputRight[i] = i < differentials.size() ? differentials[i]->outputRight : 0;
    }
    const auto& wheels = car.AllWheelColliders();
    for (size_t i = 0; i < s.wheelRPMs.size(); ++i) {
        const Wheel* wheel = i < wheels.size() ? wheels[i]->WheelCollider() : nullptr;
        s.wheelRPMs[i] = wheel ? wheel->Rpm() : 0;
    }

    s.lowBeamHeadLightsOn = car.lowBeamLights;
    s.highBeamHeadLightsOn = car.highBeamLights;
    s.indicatorsLeft = car.indicatorsLeftLights;
    s.indicatorsRight = car.indicatorsRightLights;
    s.indicatorsAll = car.indicatorsAllLights;

    s.pose = Object().WorldPose();
    s.networkVelocity = car.Rigid().Velocity();
    s.networkAngularVelocity = car.Rigid().AngularVelocity();
    s.sendTime = static_cast<float>(Clock::GameTime());
}

// Moves the target on from state_ by lag seconds: at 20 m/s, 0.085 s puts it 1.7 m ahead. The lag
// is remembered so that PredictedPose does not spend the same allowance twice.
void Motra_NetSync::Aim(float lag) {
    targetPosition = state_.pose.position + state_.networkVelocity * lag;
    targetRotation =
        Turned(Normalized(state_.pose.rotation), state_.networkAngularVelocity, lag, kLeastCompensatedSpin);
    basePredictionTime_ = lag;
    lastUpdateTime_ = Clock::GameTime();
}

/// As if a message had just told of the state that the vehicle is in.
void Motra_NetSync::StartFollowing() {
    following_ = true;
    TakeState();
    Aim(0);
    int index = 0;
    for (Motra_WheelCollider* wheel : carController_->AllWheelColliders()) {
        // GetOrAdd reuses the component when control is lost a second time. The index must follow
        // the order of AllWheelColliders, as that is how TakeState fills wheelRPMs. The components
        // stay after StopFollowing, but act only on a remote copy.
        auto& correction = wheel->Object().GetOrAdd<Motra_WheelRPMCorrection>();
        correction.netSync = this;
        correction.wheelIndex = index++;
    }
}

// Undoes what ForceDrivetrain and OnPhysicsStep imposed. An override added there needs its release
// here, so that the vehicle can be driven on this client again.
void Motra_NetSync::StopFollowing() {
    following_ = false;
    Motra_CarController& car = *carController_;
    const Motra_AI* driver = car.OtherAddonsManager() ? car.OtherAddonsManager()->AI() : nullptr;
    // A running AI driver keeps external control; without one the flag is cleared.
    car.externalControl = driver && driver->IsRunning();
    ReturnInputs();
    if (Motra_Engine* engine = car.Engine()) {
        engine->DisableOverride();
        engine->engineStarting = false;
    }
    if (Motra_Clutch* clutch = car.Clutch()) clutch->DisableOverride();
    if (Motra_Gearbox* gearbox = car.Gearbox()) {
        gearbox->DisableOverride();
        // No routine here would end a shift that began elsewhere.
        gearbox->shiftingNow = false;
    }
    for (Motra_Differential* differential : car.Differentials()) differential->DisableOverride();
}

void Motra_NetSync::ReturnInputs() const {
    Motra_Input* input = carController_->Inputs();
    if (!input) return;
    input->DisableOverrideInputs();
    input->overrideExternalInputs = false;
}

void Motra_NetSync::OnPhysicsStep() {
    if (!carController_) return;
    // The two differ only in the step after control has changed, so the switch is made once,
    // whichever way it goes.
    if (following_ != IsRemoteCopy()) following_ ? StopFollowing() : StartFollowing();

    if (following_) {
        carController_->externalControl = true;  // or the keys pressed here would work its switches
        // Comes first, so that the body and the modules already use the halted state in this step.
        HaltIfAbandoned();
        MoveBody();
        ForceDrivetrain();
        ForceLights();
    } else if (Net().InRoom() && !carController_->externalControl) {
        ReturnInputs();
    }
}

/// Until the server gives a silent player up, that car would strain against its last target at full speed.
void Motra_NetSync::HaltIfAbandoned() {
    if (Clock::GameTime() - lastUpdateTime_ < kLongestSilence) return;
    // The pose has to be predicted before the velocities are cleared, since the prediction uses
    // them.
    state_.pose = PredictedPose();
    state_.networkVelocity = state_.networkAngularVelocity = {};
    state_.gasInput = state_.boostInput = 0;
    state_.brakeInput = 1;
    for (auto* values : {&state_.wheelRPMs, &state_.differentialOutputLeft, &state_.differentialOutputRight})
        std::ranges::fill(*values, 0.f);
    // Also restarts the silence timer. If no message comes, this runs again about a second later,
    // and with no velocity left the target stays put.
    Aim(0);
}

Pose Motra_NetSync::PredictedPose() const {
    // Only what the lag has left of maxExtrapolationTime may be used: with a limit of 0.1 s and
    // 0.085 s already in the target, it moves on for 0.015 s and then waits for the next message.
    const float allowance = useExtrapolation ? std::max(0.f, maxExtrapolationTime - basePredictionTime_) : 0;
    const float ahead = Clamp(static_cast<float>(Clock::GameTime() - lastUpdateTime_), 0, allowance);
    return {targetPosition + state_.networkVelocity * ahead,
            Turned(targetRotation, state_.networkAngularVelocity, ahead, kLeastExtrapolatedSpin)};
}

void Motra_NetSync::MoveBody() const {
    Body& body = carController_->Rigid();
    const Pose predicted = PredictedPose();
    const float dt = Clock::FrameTime();
    const bool tooFar = Distance(body.Position(), predicted.position) > teleportDistanceThreshold;
    if (tooFar) {
        body.Object().SetPose(predicted);
    } else {
        // A rate of 10 over a step of 0.02 s closes a fifth of the remaining gap, so the body
        // nears the target ever more slowly rather than jumping to it.
        body.MoveTo(Lerp(body.Position(), predicted.position, positionInterpolationSpeed * dt));
        body.TurnTo(Slerp(body.Rotation(), predicted.rotation, rotationInterpolationSpeed * dt));
    }
    // A share of 1 sets the received velocities outright. That is also done after a teleport, so
    // that the body does not carry its old motion into the new place.
    const float share = useVelocitySmoothing && !tooFar ? velocityDampening * dt : 1;
    body.SetVelocity(Lerp(body.Velocity(), state_.networkVelocity, share));
    body.SetAngularVelocity(Lerp(body.AngularVelocity(), state_.networkAngularVelocity, share));
}

void Motra_NetSync::ForceDrivetrain() const {
    const Motra_CarController& car = *carController_;
    if (Motra_Input* input = car.Inputs()) {
        // Received inputs are brought into their ranges before use: 0 to 1 for the pedals and the
        // like, -1 to 1 for the steering.
        inputs_->throttleInput = Clamp01(state_.gasInput);
        inputs_->brakeInput = Clamp01(state_.brakeInput);
        inputs_->steerInput = Clamp(state_.steerInput, -1, 1);
        inputs_->handbrakeInput = Clamp01(state_.handbrakeInput);
        inputs_->clutchInput = Clamp01(state_.clutchInput);
        inputs_->nosInput = Clamp01(state_.boostInput);
        input->overrideExternalInputs = true;
        input->OverrideInputs(inputs_);
    }
    if (Motra_Engine* engine = car.Engine()) {
        engine->OverrideRPM(state_.engineRPM);
        engine->engineStarting = state_.engineStarting;
        engine->engineRunning = state_.engineRunning;
    }
    if (Motra_Clutch* clutch = car.Clutch()) clutch->OverrideInput(inputs_->clutchInput);
    if (Motra_Gearbox* gearbox = car.Gearbox()) {
        // Keeps the gear within this vehicle's own list: with five ratios, a received 7 becomes 4.
        const int gear = ClampInt(state_.currentGear, 0, std::ssize(gearbox->gearRatios) - 1);
        gearbox->OverrideGear(gear, state_.gearInput, MapGearState(state_.currentGearState));
        gearbox->shiftingNow = state_.changingGear;
    }
    const auto& differentials = car.Differentials();
    for (size_t i = 0; i < std::min(differentials.size(), state_.differentialOutputLeft.size()); ++i)
        differentials[i]->OverrideDifferential(state_.differentialOutputLeft[i], state_.differentialOutputRight[i]);
}

void Motra_NetSync::ForceLights() const {
    Motra_Lights* lights = carController_->Lights();
    if (!lights) return;
    // Written in each step while following, so a switch changed locally lasts only until the next
    // one.
    lights->lowBeamHeadlights = state_.lowBeamHeadLightsOn;
    lights->highBeamHeadlights = state_.highBeamHeadLightsOn;
    lights->indicatorsLeft = state_.indicatorsLeft;
    lights->indicatorsRight = state_.indicatorsRight;
    lights->indicatorsAll = state_.indicatorsAll;
}
