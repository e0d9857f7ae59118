#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "tests/kit/TestWorld.h"

/// A running ostrel-drive. Every command but `Try` throws when the driver refuses it or dies.
class Drive {
public:
    using Node = nlohmann::json;
    struct Ended : std::runtime_error {
        using runtime_error::runtime_error;
    };

    /// What runs the project's programs in a cross build; otherwise empty.
    static std::string Emulator();
    /// How many times as long a wait in real time lasts: emulated, or under the sanitizers, the game runs several times
    /// slower.
    static double Slowness();

    /// With a data folder of its own, unless `flags` has "--data".
    explicit Drive(std::vector<std::string> flags = {});
    Drive(const Drive&) = delete;
    ~Drive() { Quit(); }

    Node TryLine(const std::string& line);
    Node Try(const Node& command) { return TryLine(command.dump()); }
    Node Do(const Node& command);
    /// Ends the input and gives the exit code; -1 after a signal.
    int Quit();
    void Kill();
    void SendSignal(int signal);
    /// Waits at most `seconds` for it to end by itself: the exit code, -1 after a signal, or nothing while it runs on.
    std::optional<int> EndsWithin(double seconds);

    Node Step(double seconds, double fps = 60) { return Do({{"do", "step"}, {"seconds", seconds}, {"fps", fps}}); }
    void Hold(const std::string& key, bool down = true) { Do({{"do", "key"}, {"key", key}, {"down", down}}); }
    void Press(const std::string& key) { Do({{"do", "key"}, {"key", key}}); }
    void Click(const std::string& text) { Do({{"do", "click"}, {"text", text}}); }
    void Place(const std::string& path, Vec3 position, float yaw = 0, Vec3 velocity = {});
    void Set(const std::string& type, const std::string& under, const std::string& field, const Node& value);
    /// An empty `under` is the whole scene.
    Node GetAll(const std::string& type, const std::string& under = "");
    /// The first match.
    Node Get(const std::string& type, const std::string& under = "") { return GetAll(type, under).at(0); }
    Node Field(const std::string& type, const std::string& under, const std::string& field) {
        return Get(type, under).at("fields").at(field);
    }
    /// Whether a visible label holds `text`.
    bool Shows(const std::string& text);
    /// The errors logged since the log was last read.
    std::vector<std::string> Errors();
    /// Holds the program's address space to `bytes` from now on, so that what would take the machine's memory fails
    /// there; nothing under the sanitizers or an emulator, whose own reservations are larger than any cap.
    void CapMemory(size_t bytes);
    /// A size from the process's status: "VmRSS" is the memory in use, "VmHWM" its peak.
    double Megabytes(const std::string& figure) const;

    static Vec3 ToVec3(const Node& list) {
        return {list.at(0).get<float>(), list.at(1).get<float>(), list.at(2).get<float>()};
    }

    TemporaryFolder folder;
    int signal = 0;  ///< that ended it, if one did

private:
    pid_t process_ = 0;
    std::FILE* replies_ = nullptr;
    int socket_ = -1;
};
