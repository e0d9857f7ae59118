/*
 * Reads the mission files and plays one mission through Drive's commands. The static half needs no
 * running game and yields names, routes and lines to drive. The rest asks the game about the
 * objects under two paths made from the mission's name, one for the mission and one for its
 * marker. Start ties these together: it brings the car to the marker, presses the key and polls
 * until the run is under way.
 */
#include "tests/play/MissionPlay.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "content/Content.h"
#include "content/city/Polyline.h"
#include "content/missions/Missions.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Json.h"
#include "engine/ui/Markup.h"

namespace {

constexpr const char *kMission = "AOstrel_Mission", *kMarker = "Ostrel_Marker_MultiplayerMission";

}  // namespace

std::vector<std::pair<std::string, Drive::Node>> MissionPlay::Plans() {
    std::vector<std::pair<std::string, Drive::Node>> plans;
    for (const auto& file : std::filesystem::directory_iterator(Files::AssetFolder() / "Missions"))
        if (file.path().extension() == ".json")
            plans.emplace_back(file.path().stem().string(), Drive::Node::parse(std::ifstream(file.path())));
    // A directory is listed in no set order, so the names are sorted to give the same tests each
    // time.
    std::ranges::sort(plans, {}, &std::pair<std::string, Drive::Node>::first);
    return plans;
}

std::vector<MissionPlay::Plan> MissionPlay::PlansOf(const std::string& kind) {
    std::vector<Plan> plans;
    for (const auto& [file, plan] : Plans())
        if (plan.at("kind") == kind) plans.push_back({file, plan.at("mission").at("name")});
    return plans;
}

std::string MissionPlay::TestName(const std::string& file) {
    std::string name = file;
    // Test names take no spaces or punctuation: "Night Run-2" becomes "NightRun2". Without the
    // cast, a negative char would be undefined behaviour in isalnum.
    std::erase_if(name, [](char letter) { return !std::isalnum(static_cast<unsigned char>(letter)); });
    return name;
}

std::vector<Vec3> MissionPlay::Route(const std::string& planName) {
    const auto file = Drive::Node::parse(std::ifstream(Files::AssetFolder() / "Missions" / (planName + ".json")));
    return RouteOf(file.at("mission"));
}

std::vector<Vec3> MissionPlay::RouteOf(const Drive::Node& mission) {
    // The world and the registered content come first, since the plan is read by the game's own
    // reader.
    TestWorld world;
    RegisterContent({});
    MissionPlan plan;
    if (const Status read = Json::Read(mission.dump(), plan); !read) throw std::runtime_error(read.Error());
    return plan.Route();
}

std::vector<Vec3> MissionPlay::Through(const std::vector<Vec3>& route, const std::vector<Vec3>& places) {
    std::vector<Vec3> line;
    float along = 0;
    Vec3 aside;
    for (Vec3 place : places) {
        // Walks in steps of 1 from the last place to this one while the offset eases from the old
        // to the new. Between places at 40 and 100, the point at 70 is halfway. Places must come
        // in the route's order: one further back adds no points, and the line jumps to its offset.
        const float from = along, to = Polylines::NearestAlong(route, place);
        const Vec3 before = std::exchange(aside, Flat(place - Polylines::At(route, to).position));
        for (; along < to; ++along)
            line.push_back(Polylines::At(route, along).position +
                           Lerp(before, aside, Ease(InverseLerp(from, to, along))));
    }
    line.push_back(Polylines::At(route, along + 20).position + aside);
    return line;
}

Drive::Node MissionPlay::Find(const std::string& type, const std::string& under) {
    return game.Do({{"do", "get"}, {"type", type}, {"under", under}, {"inactive", true}}).at("objects");
}

Drive::Node MissionPlay::Mission(const std::string& field) {
    return Find(kMission, MissionPath()).at(0).at("fields").at(field);
}

Drive::Node MissionPlay::Marker(const std::string& field) {
    return Find(kMarker, MarkerPath()).at(0).at("fields").at(field);
}

// Sent with `inactive`, so that a mission can be set up before it runs.
void MissionPlay::SetMission(const std::string& field, const Drive::Node& value) {
    game.Do({{"do", "set"},
             {"type", kMission},
             {"under", MissionPath()},
             {"inactive", true},
             {"field", field},
             {"value", value}});
}

void MissionPlay::SetMarker(const std::string& field, const Drive::Node& value) {
    game.Set(kMarker, MarkerPath(), field, value);
}

std::vector<Vec3> MissionPlay::Places(const std::string& type) {
    std::vector<Vec3> places;
    for (const Drive::Node& found : Find(type, MissionPath())) places.push_back(Drive::ToVec3(found.at("position")));
    return places;
}

void MissionPlay::GoToMarker(float right) {
    const Drive::Node marker = Find(kMarker, MarkerPath()).at(0);
    game.Set("Ostrel_Player", "@player", "scoreMultiplier", 0);
    const float yaw = Drive::ToVec3(marker.at("euler")).y;
    // The offset turns with the marker, so -2 and 2 stand beside each other whichever way it
    // faces.
    game.Place("@player", Drive::ToVec3(marker.at("position")) + AroundAxis(kUp, yaw) * Vec3(right, 0.05f, 0), yaw);
}

void MissionPlay::Start() {
    const auto await = [&](const char* what, const std::function<bool()>& holds) {
        // Tests before it steps, so what already holds costs no time. Gives up after 120 steps of
        // 0.25, or 30 s of play.
        for (int steps = 0; !holds(); ++steps) {
            if (steps == 120) throw std::runtime_error(name_ + ": no " + what);
            game.Step(0.25);
        }
    };
    await("free roam", [&] { return game.Field("Ostrel_GameplayManager", "", "gameState") == "Started"; });
    GoToMarker();
    await("entry", [&] { return Marker("playerInZone") == true; });
    // The key is pressed just once, so it has to wait until the car has been noticed in the zone.
    game.Press("Y");
    await("start", [&] { return IsUnderWay(); });
}

bool MissionPlay::IsPlaying() { return game.Field("Ostrel_GameplayManager", "", "currentMission") == MissionPath(); }

int MissionPlay::Money() {
    const Drive::Node reply = game.Do({{"do", "texts"}});
    // The number follows a "$ " of two characters: "$ 2500" gives 2500.
    for (const Drive::Node& label : reply.at("texts"))
        if (label.at("path") == "HUD/Status/Top/Money/Text")
            return std::stoi(label.at("text").get<std::string>().substr(2));
    throw std::runtime_error("The money is not shown.");
}

bool MissionPlay::Toasts(const std::string& text) {
    // Not by what shows: a toast that is popping up is still invisible. As a player reads them, without their markup.
    std::vector<std::string> texts;
    for (const Drive::Node& label : game.GetAll("Label", "Notices/Toast")) texts.push_back(label["fields"]["text"]);
    // Waiting toasts have no label yet, so their title and description come from the queue.
    for (const Drive::Node& waiting : game.Field("Ostrel_UI_Informer", "", "messageQueue"))
        texts.insert(texts.end(), {waiting["title"], waiting["description"]});
    return std::ranges::any_of(texts,
                               [&](const std::string& shown) { return Text::Contains(Markup::Plain(shown), text); });
}
