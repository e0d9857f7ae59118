#pragma once

#include <optional>
#include <set>

#include "engine/core/Random.h"
#include "tests/kit/Drive.h"

/// Plays the game through ostrel-drive by seeded random keys, pad controls, clicks and drags, and notes whatever must
/// never happen: a crash or sanitizer report, a logged error, a number that is not finite, a car under the ground.
class RandomPlayer {
public:
    /// `server` is where the game goes when a click takes it online. Even seeds also have the debug panel.
    RandomPlayer(int seed, const std::string& server, int firstScene = 0);

    /// Plays on, and starts the game again whenever it ends.
    void Play(double seconds);
    /// Quits, which is when a leak is reported.
    void Finish();
    /// Every component with its place and fields.
    std::string Snapshot();

    std::map<std::string, double> faults;  ///< each with the time when it was first seen
    std::set<std::string> clicked;         ///< paths
    double time = 0;                       ///< s
    int sceneChanges = 0;

private:
    using Node = Drive::Node;

    void Launch();
    void Act();
    void Accelerate();
    void Steer();
    void PressKey();
    void MovePad();
    void ClickWidgets();
    void ClickWidget();
    void Drag();
    void Type();
    /// Aimless driving would seldom reach a marker or hit anything at speed.
    void JumpToSomething();

    void Wait(double seconds);
    void Check();
    void CheckNumbers(const Node& components);
    void Note(const std::string& fault) { faults.emplace(fault, time); }

    template <class List>
    const auto& OneOf(const List& list) {
        return list[random_.Int(0, std::size(list))];
    }

    RandomSource random_;
    TemporaryFolder data_;
    std::vector<std::string> flags_;
    std::optional<Drive> game_;
    int scene_;
    double nextFullCheck_ = 0;
};
