/*
 * Sets up what a test's world needs and steps it by frames of equal length; the folder goes when
 * its owner does.
 */
#include "tests/kit/TestWorld.h"

#include "engine/core/Random.h"
#include "engine/scene/Worker.h"
#include "engine/storage/Files.h"

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "ostrel-test-XXXXXX";
    // mkdtemp writes the real name over the X's, so the pattern is the path only after this call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

LogCapture::LogCapture() {
    Log::onLine.Subscribe(static_cast<Tracked*>(this), [this](LogLevel level, const std::string& text) {
        (level == LogLevel::Error ? errors : level == LogLevel::Warning ? warnings : infos).push_back(text);
    });
}

TestWorld::TestWorld() {
    Files::SetDataFolder(data.Path());
    Random() = RandomSource(1);
    Workers::SetLockstep(true);
}

void TestWorld::Advance(double seconds, double framesPerSecond) {
    for (int frames = RoundToInt(seconds * framesPerSecond); frames > 0; --frames) Frame(1 / framesPerSecond);
}
