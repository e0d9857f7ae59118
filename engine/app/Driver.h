#pragma once

#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/core/Log.h"

class DriverCommand;

/// Plays the game by JSON commands, on a clock that only they advance. docs/ostrel-drive.md lists the commands.
class Driver : public Tracked {
public:
    explicit Driver(App& app);

    Status Start();
    /// One line in, one line out.
    std::string Answer(const std::string& line);

private:
    using Handler = void (Driver::*)(DriverCommand&);
    static Handler HandlerOf(const std::string& name);

    void Step(DriverCommand& command);
    void Listen(DriverCommand& command);
    void ReadLog(DriverCommand& command);
    void Shot(DriverCommand& command);
    void Stats(DriverCommand& command);

    void Key(DriverCommand& command);
    void Pad(DriverCommand& command);
    void Pointer(DriverCommand& command);

    void Click(DriverCommand& command);
    void Type(DriverCommand& command);
    void Texts(DriverCommand& command);

    void Get(DriverCommand& command);
    void Set(DriverCommand& command);
    void Place(DriverCommand& command);
    /// Follows "@player" too; null if there is nothing at that path.
    SceneObject* Resolve(std::string_view path) const;
    SceneObject& ObjectAt(const std::string& path) const;
    std::vector<Component*> Matches(const DriverCommand& command) const;

    App& app_;
    std::vector<std::pair<LogLevel, std::string>> log_;
};
