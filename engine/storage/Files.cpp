#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Services.h"

namespace Files {
namespace {

class Descriptor {
public:
    Descriptor(const Path& path, int flags) : number_(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }
    operator int() const { return number_; }

private:
    int number_;
};

constexpr int kMostSetAside = 100;

Failure LastError(std::string_view verb, const Path& path) {
    return Fail("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(errno));
}

Failure NotAFile(const Path& path) { return Fail("Cannot read {}: it is not a plain file", path.string()); }

bool WriteAndSync(const Path& path, std::string_view content) {
    // Whatever is in the way goes first: opening a named pipe to write would wait for a reader.
    unlink(path.c_str());
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (file < 0) return false;
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return fsync(file) == 0;
}

/// Where a write of `path` lands: a link to a plain file is followed, so that it still points at the new content.
Path Destination(const Path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const Path target = std::filesystem::canonical(path, error);
    return !error && std::filesystem::is_regular_file(target, error) ? target : path;
}

Status Replace(const Path& written, std::string_view content) {
    const Path path = Destination(written);
    std::error_code ignored;  // opening the file fails too, with the better message
    std::filesystem::create_directories(path.parent_path(), ignored);
    // One name for the temporary file, so that killed runs leave no pile of them. The lock keeps two runs apart.
    const Descriptor folder(path.parent_path() / ".", O_RDONLY);
    flock(folder, LOCK_EX);
    const Path temporary = path.string() + ".tmp";
    if (WriteAndSync(temporary, content) && rename(temporary.c_str(), path.c_str()) == 0) {
        fsync(folder);  // or a power cut could undo the rename
        return {};
    }
    const Failure failure = LastError("write", written);
    unlink(temporary.c_str());
    return failure;
}

/// Renames `from` to the first free name of path + suffix, then with ".2", ".3" and so on after it.
Result<Path> MoveToFreeName(const Path& from, const Path& path, std::string_view suffix) {
    for (int number = 1; number <= kMostSetAside; ++number) {
        const Path aside = path.string() + std::string(suffix) + (number > 1 ? fmt::format(".{}", number) : "");
        if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno == EINVAL) {  // a file system that cannot promise not to replace
            struct stat status {};
            if (lstat(aside.c_str(), &status) == 0) continue;
            if (rename(from.c_str(), aside.c_str()) == 0) return aside;
        }
        if (errno != EEXIST) return LastError("set aside", path);
    }
    return Fail("Cannot set aside {}: {} files are set aside already", path.string(), kMostSetAside);
}

class BackgroundWriter {
public:
    struct Job {
        Path path;
        std::string content;
        std::vector<std::function<void(const Status&)>> done;  ///< one for each call that it stands for
        Status status;
    };

    ~BackgroundWriter() { Flush(); }

    void Add(Path path, std::string content, std::function<void(const Status&)> done) {
        const std::lock_guard lock(mutex_);
        // A file that is written faster than the disk takes it keeps one place in the queue. The first job is under
        // way.
        const auto same = std::ranges::find(waiting_.begin() + !waiting_.empty(), waiting_.end(), path, &Job::path);
        Job& job = same == waiting_.end() ? waiting_.emplace_back(Job{std::move(path)}) : *same;
        job.content = std::move(content);
        job.done.push_back(std::move(done));
        changed_.notify_all();
    }

    void Wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return waiting_.empty(); });
    }

    /// False when there was nothing to report.
    bool Report() {
        std::unique_lock lock(mutex_);
        const std::vector<Job> finished = std::exchange(finished_, {});
        lock.unlock();
        for (const Job& job : finished) {
            for (const auto& done : job.done) {
                if (done)
                    done(job.status);
                else if (!job.status)
                    Log::Error("{}", job.status.Error());
            }
        }
        return !finished.empty();
    }

    void Flush() {
        do Wait();
        while (Report());
    }

private:
    void Run(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
            Job& job = waiting_.front();
            lock.unlock();
            job.status = Replace(job.path, job.content);
            lock.lock();
            finished_.push_back(std::move(job));
            waiting_.pop_front();
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::deque<Job> waiting_;
    std::vector<Job> finished_;
    std::jthread thread_{[this](std::stop_token stop) { Run(stop); }};
};

void WaitForWrites() {
    if (auto* writer = Services::Existing<BackgroundWriter>()) writer->Wait();
}

Path chosenDataFolder, chosenAssetFolder;

}  // namespace

Path ProgramFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}

Path AssetFolder() { return chosenAssetFolder.empty() ? ProgramFolder() / "assets" : chosenAssetFolder; }

void SetAssetFolder(Path folder) { chosenAssetFolder = std::move(folder); }

Path DataFolder() {
    if (!chosenDataFolder.empty()) return chosenDataFolder;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return Path(data) / "ostrel";
    const char* home = std::getenv("HOME");
    return Path(home ? home : ".") / ".local/share/ostrel";
}

void SetDataFolder(Path folder) { chosenDataFolder = std::move(folder); }

bool Exists(const Path& path) {
    WaitForWrites();
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

Result<std::string> Read(const Path& path, size_t largest) {
    WaitForWrites();
    // A named pipe would wait for a writer, and a device may never end. The type is looked at again once the file is
    // open, in case it was swapped meanwhile; without O_NONBLOCK that open could already wait.
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) return NotAFile(path);
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    if (file < 0) return LastError("read", path);
    if (fstat(file, &status) != 0) return LastError("read", path);
    if (!S_ISREG(status.st_mode)) return NotAFile(path);
    if (static_cast<uint64_t>(status.st_size) > largest)
        return Fail("Cannot read {}: it holds {} bytes, more than the {} that it may", path.string(), status.st_size,
                    largest);
    std::string content;
    char chunk[16384];
    while (const ssize_t count = read(file, chunk, sizeof chunk)) {
        if (count < 0 && errno != EINTR) return LastError("read", path);
        if (count > 0) content.append(chunk, count);
    }
    return content;
}

Status Write(const Path& path, std::string_view content) {
    WaitForWrites();
    return Replace(path, content);
}

Status Remove(const Path& path) {
    WaitForWrites();
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return {};
    return LastError("remove", path);
}

Result<Path> SetAside(const Path& path, std::string_view suffix) {
    WaitForWrites();
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0) return errno == ENOENT ? Result<Path>(Path()) : LastError("set aside", path);
    return MoveToFreeName(path, path, suffix);
}

Result<Path> KeepCopy(const Path& path, std::string_view suffix, std::string_view content) {
    WaitForWrites();
    // Beside the copies, so that one that is cut short never bears their name.
    const Path temporary = path.string() + std::string(suffix) + ".tmp";
    if (!WriteAndSync(temporary, content)) {
        const Failure failure = LastError("keep a copy of", path);
        unlink(temporary.c_str());
        return failure;
    }
    Result<Path> kept = MoveToFreeName(temporary, path, suffix);
    if (!kept) unlink(temporary.c_str());
    return kept;
}

void WriteInBackground(Path path, std::string content, std::function<void(const Status&)> done) {
    Service<BackgroundWriter>().Add(std::move(path), std::move(content), std::move(done));
}

void Poll() {
    if (auto* writer = Services::Existing<BackgroundWriter>()) writer->Report();
}

void Flush() {
    if (auto* writer = Services::Existing<BackgroundWriter>()) writer->Flush();
}

}  // namespace Files
