#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

/// A new empty folder, removed with its content at the end.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Collects the log while it lives.
class LogCapture : Tracked {
public:
    LogCapture();

    std::vector<std::string> infos, warnings, errors;
};

/// A real world with a data folder of its own and a fixed seed.
class TestWorld {
public:
    TestWorld();

    void Frame(double seconds = 1.0 / 60) { world.RunFrame(seconds); }
    void Advance(double seconds, double framesPerSecond = 60);

    TemporaryFolder data;
    LogCapture log;
    World world;
};
