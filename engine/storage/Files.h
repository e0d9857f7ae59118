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
/// through, and goes on pointing at it; anything else at the path, a link to nothing among them, is replaced.
Status Write(const Path& path, std::string_view content);
/// A file that is not there is no failure.
Status Remove(const Path& path);
/// Renames whatever is at `path` to the first free name of path + suffix, then with ".2", ".3" and so on after it, so
/// that nothing set aside before is replaced. Gives the new name, or an empty one if there was nothing at `path`.
Result<Path> SetAside(const Path& path, std::string_view suffix);
/// Writes `content` to the first free name of path + suffix, as `SetAside` would name it, and leaves the path alone.
/// The copy is there in full or not at all. Gives its name.
Result<Path> KeepCopy(const Path& path, std::string_view suffix, std::string_view content);

/// Writes on another thread, in the order of the calls, so that a slow disk does not stall the frame. `done` runs on
/// the main thread, in `Poll` or `Flush`; without it a failure is logged. All writes finish before the program ends.
/// A write that is still waiting gives its turn to a later one of the same file, and shares its result.
void WriteInBackground(Path path, std::string content, std::function<void(const Status&)> done = {});
/// Reports the background writes that have finished. The world calls this every frame.
void Poll();
/// Waits for every background write, and reports them.
void Flush();

}  // namespace Files
