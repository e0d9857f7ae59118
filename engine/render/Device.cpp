#include "engine/render/Device.h"

#include <SDL.h>

#include <fstream>

#include "engine/core/Text.h"
#include "engine/render/Window.h"
#include "engine/render/gl/Gl.h"

namespace {

/// What follows the colon on the first line that starts with `key`; the whole line if it has none.
std::string ReadEntry(const char* path, std::string_view key = {}) {
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        if (line.starts_with(key)) return std::string(Text::Trim(line.substr(line.find(':') + 1)));
    return "Unknown";
}

}  // namespace

std::string Device::Platform() { return SDL_GetPlatform(); }

std::string Device::Model() { return ReadEntry("/sys/class/dmi/id/product_name"); }

std::string Device::Processor() { return ReadEntry("/proc/cpuinfo", "model name"); }

std::string Device::Gpu() {
    const GLubyte* name = Window::Current() ? glGetString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "None";
}

int Device::MemoryMB() { return SDL_GetSystemRAM(); }
