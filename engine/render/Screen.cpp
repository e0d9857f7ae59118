#include "engine/render/Screen.h"

#include "engine/core/Services.h"

namespace {

struct ScreenSize {
    int width = 1280, height = 720;
};

}  // namespace

int Screen::Width() { return Service<ScreenSize>().width; }
int Screen::Height() { return Service<ScreenSize>().height; }
void Screen::SetSize(int width, int height) { Service<ScreenSize>() = {std::max(width, 1), std::max(height, 1)}; }

Status Screen::Capture(const std::filesystem::path& file) {
    return Fail("Cannot capture {}: there is no display", file.string());
}
