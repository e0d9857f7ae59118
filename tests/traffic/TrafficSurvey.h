/*
 * Samples the registered traffic cars at a fixed period and folds the samples into running totals,
 * from which means and shares are worked out on request. Each car has a record of its state at the
 * last look, so a lasting state such as a crash or a turn signal is counted once, when it begins.
 * A spawn replaces that record, so a car that is used again starts afresh.
 */
#pragma once

#include <map>

#include "content/city/RoadGraph.h"
#include "traffic/Scripts/Flox_CarController.h"
#include "traffic/Scripts/Flox_SceneManager.h"

/// Watches the city's traffic twice a second, and counts what goes well and what goes wrong.
class TrafficSurvey : public Component {
    COMPONENT(TrafficSurvey, Component)
public:
    int trips = 0, turns = 0, crashes = 0;

    float longestStand = 0;  ///< s
    Vec3 longestStandAt;

    // Needs at least one look: before that, 0 / 0 in floats gives NaN.
    float MeanActive() const { return 1.f * sightings_ / looks_; }
    float MeanSpeed() const { return speedSum_ / sightings_; }
    /// Of the time: more than a metre beside every lane and turn.
    float ShareOffLane() const { return 1.f * offLane_ / sightings_; }

private:
    static constexpr float kPeriod = 0.5f;
    struct Trip {
        float stand = 0;
        const Polyline* way = nullptr;  ///< where it was last seen
        bool crashed = false, indicating = false;
    };

    void OnEnable() override {
        Flox_CarController::OnTrafficSpawned.Subscribe(this, [this](Flox_CarController* car) {
            ++trips;
            current_[car] = {};
        });
        Every(kPeriod, kPeriod, [this] {
            ++looks_;
            // The index operator makes an empty record for a car that was already driving before
            // the subscription.
            for (const Flox_CarController* car : Flox_SceneManager::Instance().allVehicles) Watch(*car, current_[car]);
        });
    }

    void Watch(const Flox_CarController& car, Trip& trip) {
        const Vec3 place = Flat(car.Object().Position());
        ++sightings_;
        speedSum_ += car.currentSpeed;
        offLane_ += !IsOnLane(place, trip.way);
        if (car.crashed && !std::exchange(trip.crashed, true)) ++crashes;
        const bool indicating = car.willTurnLeft || car.willTurnRight;
        // The exchange runs at each look and counts only a change from off to on: off, on, on,
        // off, on makes two turns.
        turns += !std::exchange(trip.indicating, indicating) && indicating;

        // Time is counted in whole looks, so three slow looks in a row make 1.5 s.
        trip.stand = car.currentSpeed < 2 ? trip.stand + kPeriod : 0;
        if (trip.stand <= longestStand) return;
        longestStand = trip.stand;
        longestStandAt = place;
    }

    // Tries the way found last time first, since a car mostly stays on it between looks. `last`
    // refers to the car's own record, so the search updates it.
    static bool IsOnLane(Vec3 place, const Polyline*& last) {
        if (last && Polylines::DistanceTo(*last, place) < 1) return true;
        const auto near = [&](const auto& way) {
            last = &way.points;
            // The distance to the first point is a cheap test that spares measuring most of the
            // polylines.
            return Distance(last->front(), place) < 300 && Polylines::DistanceTo(*last, place) < 1;
        };
        return std::ranges::any_of(RoadGraph::OfCity().lanes, near) ||
               std::ranges::any_of(RoadGraph::OfCity().turns, near);
    }

    std::map<const Flox_CarController*, Trip> current_;
    int looks_ = 0, sightings_ = 0, offLane_ = 0;
    float speedSum_ = 0;
};
