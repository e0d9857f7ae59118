#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

/// What the command line asks for.
struct LaunchOptions {
    enum class Program { Game, Driver };

    /// The options, or the exit code once the help or a mistake has been printed.
    static std::variant<LaunchOptions, int> Parse(Program program, int argc, const char* const* argv);

    std::string dataFolder;   ///< empty: the user's own
    std::string assetFolder;  ///< empty: the one beside the program
    std::string scene = "0";  ///< an index or a name
    int width = 1280, height = 720;
    std::optional<uint64_t> seed;
    std::string server;                  ///< "HOST:PORT", or empty
    std::vector<std::string> overrides;  ///< each "Asset.field=JSON"
    bool render = false;                 ///< the driver draws offscreen
    bool window = false;                 ///< the driver draws on the screen, and takes its keys and mouse too
};
