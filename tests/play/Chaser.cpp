/*
 * Keeps the pilot on its route and, once the first suspect is within 30 metres, aims ahead of it
 * instead, by turns faster and slower than it drives.
 */
#include "tests/play/Chaser.h"

void Chaser::Chase(MissionPlay& play) {
    const Drive::Node suspects = play.game.GetAll(kSuspect);
    if (suspects.empty()) return;
    pilot_.Steer();
    const Vec3 place = Drive::ToVec3(suspects[0]["position"]), velocity = Drive::ToVec3(suspects[0]["velocity"]);
    const float gap = Distance(place, Drive::ToVec3(play.game.Get("Ostrel_Player", "@player")["position"]));
    // Between 5.5 and 11 the flag keeps its value, so the car backs off the whole way before it
    // charges again.
    if (gap < 5.5f) droppingBack_ = true;
    if (gap > 11) droppingBack_ = false;
    const float speed = Length(velocity) * kKmhPerMps + (droppingBack_ ? -15.f : 25.f);
    // The lead grows with distance: at a gap of 20 it aims half a second ahead of the suspect.
    if (gap < 30) pilot_.SteerAt(place + velocity * (gap / 40), std::max(speed, 0.f));
}
