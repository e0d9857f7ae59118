/*
 * Keeps the picture's size in a service of its own, apart from the window, and writes the current
 * window's snapshot to a file as PNG.
 */
#include "engine/render/Screen.h"

#include <stb/stb_image_write.h>

#include "engine/core/Services.h"
#include "engine/render/Window.h"
#include "engine/storage/Files.h"

namespace {

struct ScreenSize {
    int width = 1280, height = 720;
};

std::string ToPng(const Texture& picture) {
    std::string png;
    const auto append = [](void* to, void* bytes, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(bytes), size);
    };
    // A file starts with the top row.
    const int rowSize = picture.Width() * picture.BytesPerPixel();
    // Starts at the last row in memory and steps backwards: at 1280 by 720 in RGBA, from byte 719
    // * 5120 in strides of -5120. The picture must therefore hold its bytes, which a camera's
    // texture does not.
    stbi_write_png_to_func(append, &png, picture.Width(), picture.Height(), picture.BytesPerPixel(),
                           picture.Bytes().last(rowSize).data(), -rowSize);
    return png;
}

}  // namespace

int Screen::Width() { return Service<ScreenSize>().width; }
int Screen::Height() { return Service<ScreenSize>().height; }
void Screen::SetSize(int width, int height) { Service<ScreenSize>() = {std::max(width, 1), std::max(height, 1)}; }

Status Screen::Capture(const std::filesystem::path& file) {
    Window* window = Window::Current();
    if (!window) return Fail("Cannot capture {}: there is no display", file.string());
    return Files::Write(file, ToPng(window->Snapshot()));
}
