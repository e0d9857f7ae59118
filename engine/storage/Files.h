#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Result.h"

/// Whole files. A write replaces the file atomically: however it ends, the old or the new content is there in full.
namespace Files {

using Path = std::filesystem::path;

/// The folder of the running program.
Path ProgramFolder();
/// The chosen folder, else "assets" beside the program.
Path AssetFolder();
void SetAssetFolder(Path folder);
/// Where the player's files go: the chosen folder, else $XDG_DATA_HOME/ostrel. It may not exist yet.
Path DataFolder();
void SetDataFolder(Path folder);

/// These see the effect of every earlier `WriteInBackground`.
/// Whether anything is at the path, a link to nothing among them.
bool Exists(const Path& path);
/// Only a plain file, or a link to one, is read: anything else at that path is a failure, found without waiting. So
/// is a file of more than `largest` bytes, which is not read at all.
Result<std::string> Read(const Path& path, size_t largest = SIZE_MAX);
/// Makes the folders on the way, and returns once the content is on the disk. A link to a plain file is written
/// through, and goes on pointing at it; anything else at the path, a link to nothing among them, is replaced. A file
/// that its rights do not let this program change, or that they let no one write, is not replaced: that is a failure.
/// The new content is written beside the file under a name that no other file had, and touches nothing else there.
Status Write(const Path& path, std::string_view content);
/// A file that is not there is no failure.
Status Remove(const Path& path);
/// Of one path and suffix, so that the files set aside cannot fill the folder.
constexpr int kMostSetAside = 100;

/// What `SetAside` or `KeepCopy` did.
struct Aside {
    Path name;          ///< where the content is kept, or empty if nothing was at the path
    bool full = false;  ///< nothing was kept, for `kMostSetAside` other files are kept already
};
/// Renames whatever is at `path` to the first free name of path + suffix, then with ".2", ".3" and so on after it, so
/// that nothing set aside before is replaced. A plain file that holds what one of those holds already is removed
/// instead, and that one is named. When all the names are taken, the path is left as it is.
Result<Aside> SetAside(const Path& path, std::string_view suffix);
/// Writes `content` to the first free name of path + suffix, as `SetAside` would name it, unless one of those holds it
/// already, and leaves the path alone. The copy is there in full or not at all.
Result<Aside> KeepCopy(const Path& path, std::string_view suffix, std::string_view content);

/// Writes on another thread, in the order of the calls, so that a slow disk does not stall the frame. `done` runs on
/// the main thread, in `Poll` or `Flush`; without it a failure is logged. All writes finish before the program ends.
/// A write that is still waiting gives its turn to a later one of the same file, and shares its result.
void WriteInBackground(Path path, std::string content, std::function<void(const Status&)> done = {});
/// Reports the background writes that have finished. The world calls this every frame.
void Poll();
/// Waits for every background write, and reports them.
void Flush();

}  // namespace Files
