/*
 * Follows a polyline with the pad, from points a metre apart. One call of `Steer` reads the car,
 * moves `nearest_` on, picks a point ahead to aim at and a speed that the coming bends allow, and
 * sends stick, throttle and brake. The caller steps the game between calls, as `Run` does; the
 * counters for being stuck and for reversing count calls, not seconds.
 */
#include "tests/kit/Autopilot.h"

namespace {

constexpr float kWheelbase = 2.6f, kFullLock = 30;  // m, degrees
constexpr float kStickDeadZone = 0.15f;
constexpr int kBendSpan = 7, kForesight = 120;  // m
constexpr int kPatience = 30, kReversing = 22;  // glances

// `along` carries what is left of a metre across a corner: a first segment of 2.5 m gives points
// at 0, 1 and 2 m, and the next one starts at 0.5 m. A segment of no length adds nothing, and
// fewer than two vertices give no points.
std::vector<Vec3> EveryMetre(const std::vector<Vec3>& line) {
    std::vector<Vec3> points;
    float along = 0;
    for (size_t i = 0; i + 1 < line.size(); ++i) {
        const float length = Distance(Flat(line[i]), Flat(line[i + 1]));
        for (; along < length; ++along) points.push_back(Flat(Lerp(line[i], line[i + 1], along / length)));
        along -= length;
    }
    return points;
}

}  // namespace

Autopilot::Autopilot(Drive& drive, std::vector<Vec3> line)
    : drive_(drive), points_(EveryMetre(line)), loops_(!line.empty() && Distance(line.front(), line.back()) < 1) {}

Autopilot::Car Autopilot::Look() {
    const Drive::Node car = drive_.Get("Motra_CarController", "@player");
    const Vec3 forward = AroundAxis(kUp, Drive::ToVec3(car.at("euler")).y) * kForward;
    return {Flat(Drive::ToVec3(car.at("position"))), forward, Dot(Drive::ToVec3(car.at("velocity")), forward),
            car.at("fields").at("canControl")};
}

Vec3 Autopilot::PointAt(int index) const {
    const int count = points_.size();
    return points_[loops_ ? (index + count) % count : ClampInt(index, 0, count - 1)];
}

void Autopilot::Advance(Vec3 position) {
    // Only a little way on, since the line may cross itself.
    const int from = std::max(nearest_, 0), to = nearest_ < 0 ? points_.size() : from + 30;
    // Before the first call `nearest_` is -1, and the whole line is searched; after that it never
    // goes back.
    nearest_ = from;
    for (int index = from; index < to; ++index)
        if (Distance(PointAt(index), position) < Distance(PointAt(nearest_), position)) nearest_ = index;
}

float Autopilot::SafeSpeed() const {
    float speed = topSpeed / kKmhPerMps;
    for (int ahead = 0; ahead < kForesight; ahead += 2) {
        const int at = nearest_ + ahead;
        const float bend = Angle(PointAt(at) - PointAt(at - kBendSpan), PointAt(at + kBendSpan) - PointAt(at));
        const float curvature = std::max(bend * kDegToRad / kBendSpan, 1e-4f);
        // From v² = a·r + 2·b·d. A bend of 50 m radius allows √(7 · 50) = 18.7 m/s; seen 27 m
        // ahead, with 20 m left to brake in, it allows √(350 + 2 · 6 · 20) = 24.3 m/s.
        speed = std::min(speed, std::sqrt(cornering / curvature + 2 * braking * std::max(ahead - kBendSpan, 0)));
    }
    return speed;
}

bool Autopilot::Steer() {
    if (points_.empty()) {
        LetGo();
        return false;
    }
    const Car car = Look();
    Advance(car.position);
    if (!loops_ && nearest_ + 3 >= std::ssize(points_)) {
        LetGo();
        return false;
    }
    Aim(car, PointAt(nearest_ + RoundToInt(5 + 0.4f * std::abs(car.speed))), SafeSpeed());
    return true;
}

void Autopilot::SteerAt(Vec3 target, float speed) { Aim(Look(), Flat(target), speed / kKmhPerMps); }

void Autopilot::Aim(const Car& car, Vec3 target, float speed) {
    const float bearing = SignedAngle(car.forward, target - car.position, kUp);
    // A car that may not be driven yet, as before a start, does not count as stuck.
    stuckGlances_ = car.canControl && std::abs(car.speed) < 0.5f ? stuckGlances_ + 1 : 0;
    if (stuckGlances_ > kPatience) {
        stuckGlances_ = 0;
        reverseGlances_ = kReversing;
    }
    if (reverseGlances_ > 0) {
        --reverseGlances_;
        return SetPad(-Sign(bearing), 0, 1);
    }

    // The arc through the target; a car turns less for the same stick as it gets faster.
    const float reach = Clamp(Distance(target, car.position), 4, 25);
    const float lock = std::atan(2 * kWheelbase * std::sin(Clamp(bearing, -90, 90) * kDegToRad) / reach) * kRadToDeg;
    const float spare = speed - car.speed;
    // At the wanted speed the throttle is 0.4, and it is full from 1.2 m/s below. The brake begins
    // at 0.6 m/s too fast and is full at 3.6.
    SetPad(lock / kFullLock * (1 + Square(car.speed / 14)), Clamp01(0.4f + spare / 2), Clamp01(-spare / 3 - 0.2f));
}

void Autopilot::SetPad(float steering, float throttle, float brake) {
    // Starts past the stick's dead zone, so that slight steering counts: 0.5 becomes 0.575.
    const float stick = steering == 0 ? 0 : Sign(steering) * Lerp(kStickDeadZone, 1, std::abs(steering));
    for (const auto& [control, value] : {std::pair{"leftx", stick}, {"righttrigger", throttle}, {"lefttrigger", brake}})
        drive_.Do({{"do", "pad"}, {"control", control}, {"value", value}});
}

void Autopilot::LetGo() { SetPad(0, 0, 0); }

double Autopilot::Run(double seconds, const std::function<bool()>& done) {
    double taken = 0;
    for (; taken < seconds && !(done && done()) && Steer(); taken += kGlance) drive_.Step(kGlance);
    LetGo();
    return taken;
}
