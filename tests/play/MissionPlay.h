#pragma once

#include "tests/kit/Drive.h"

/// One player's dealings with one of the city's missions, which is named as on its board.
class MissionPlay {
public:
    /// For a game in the city, with empty roads.
    static std::vector<std::string> Flags() { return {"--scene", "Ostrel_City", "--set", "Traffic.cars=[]"}; }

    /// Each file of assets/Missions, in the order of the names that follow "Missions/" in a setting.
    static std::vector<std::pair<std::string, Drive::Node>> Plans();
    /// Of one kind: the names that follow "Missions/", and the missions' names. For a test's parameter.
    struct Plan {
        std::string file, name;
        friend void PrintTo(const Plan& plan, std::ostream* out) { *out << plan.file; }
    };
    static std::vector<Plan> PlansOf(const std::string& kind);
    /// The file's name, as a test's name may have it.
    static std::string TestName(const std::string& file);
    /// The route in assets/Missions/<planName>.json.
    static std::vector<Vec3> Route(const std::string& planName);
    /// The route of a file's `mission`.
    static std::vector<Vec3> RouteOf(const Drive::Node& mission);
    /// The route, bent aside so that it passes through each of the places beside it (its gates or cones).
    static std::vector<Vec3> Through(const std::vector<Vec3>& route, const std::vector<Vec3>& places);

    MissionPlay(Drive& game, std::string name) : game(game), name_(std::move(name)) {}

    /// Puts the car in the marker, `right` metres off its middle. It is noticed a few frames later. From now on
    /// driving scores nothing, so that only rewards change the money.
    void GoToMarker(float right = 0);
    /// Alone: waits for the marker, presses the key, and waits for the end of the countdown.
    void Start();

    bool IsPlaying();
    bool IsUnderWay() { return IsPlaying() && game.Field("Ostrel_GameplayManager", "", "gameState") == "Started"; }
    /// As the HUD shows it.
    int Money();
    /// Whether a toast with that text is on screen or waiting.
    bool Toasts(const std::string& text);

    Drive::Node Mission(const std::string& field);
    Drive::Node Marker(const std::string& field);
    void SetMission(const std::string& field, const Drive::Node& value);
    void SetMarker(const std::string& field, const Drive::Node& value);
    /// Of the components of that class under the mission.
    std::vector<Vec3> Places(const std::string& type);

    Drive& game;

private:
    std::string MissionPath() const { return "Ostrel_MissionObjectiveManager/" + name_; }
    std::string MarkerPath() const { return "Ostrel_MarkerManager/" + name_; }
    Drive::Node Find(const std::string& type, const std::string& under);

    std::string name_;
};
