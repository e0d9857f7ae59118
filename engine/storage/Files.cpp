#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>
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

/// A plain file of more is set aside without being compared with the files set aside before.
constexpr off_t kLargestCompared = 16 << 20;  // bytes

Failure LastError(std::string_view verb, const Path& path) {
    return Fail("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(errno));
}

Failure NotAFile(const Path& path) { return Fail("Cannot read {}: it is not a plain file", path.string()); }

/// A name beside `path` that no file is likely to have; whoever takes it still makes sure that none has.
Path FreshName(const Path& path) {
    return path.parent_path() / fmt::format(".{}.{:08x}.tmp", path.filename().string(), std::random_device()());
}

bool IsFreshName(std::string_view name, const Path& path) {
    const std::string file = "." + path.filename().string() + ".";
    constexpr std::string_view kEnd = ".tmp";
    constexpr size_t kDigits = 8;
    if (name.size() != file.size() + kDigits + kEnd.size() || !name.starts_with(file) || !name.ends_with(kEnd))
        return false;
    return std::ranges::all_of(name.substr(file.size(), kDigits),
                               [](char c) { return std::isxdigit(c) && !std::isupper(c); });
}

/// A run killed between giving new content a fresh name and renaming it leaves that one file beside the path. Such a
/// file is removed the first time that a later run reads or writes the path: only a fresh name of that path, of a
/// plain file that no running program is writing (a draft is locked for as long as it is open).
class Leftovers {
public:
    void Clear(const Path& path) {
        if (!cleared_.insert(path).second) return;
        for (const std::string& name : HiddenIn(path.parent_path()))
            if (IsFreshName(name, path)) RemoveUnlessWritten(path.parent_path() / name);
    }

private:
    /// Each folder is looked through once, for a folder of assets may hold hundreds of files.
    const std::vector<std::string>& HiddenIn(const Path& folder) {
        const auto [at, added] = hidden_.try_emplace(folder);
        std::error_code error;
        if (added)
            for (const auto& entry : std::filesystem::directory_iterator(folder.empty() ? "." : folder, error))
                if (const std::string name = entry.path().filename().string(); name.starts_with('.'))
                    at->second.push_back(name);
        return at->second;
    }

    static void RemoveUnlessWritten(const Path& name) {
        const Descriptor file(name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
        struct stat status {};
        if (file < 0 || fstat(file, &status) != 0 || !S_ISREG(status.st_mode) || flock(file, LOCK_EX | LOCK_NB) != 0)
            return;
        if (unlink(name.c_str()) == 0)
            Log::Info("Removed {}, left by a run that was killed while saving", name.string());
    }

    std::set<Path> cleared_;
    std::map<Path, std::vector<std::string>> hidden_;
};

/// On the main thread, before the path is read or written.
void ClearLeftovers(const Path& path) { Service<Leftovers>().Clear(path); }

/// Renames `from` to `to` unless something is there already, which fails with EEXIST.
bool MoveWithoutReplacing(const Path& from, const Path& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL) return false;
    // A file system that cannot promise not to replace.
    struct stat status {};
    if (lstat(to.c_str(), &status) == 0) {
        errno = EEXIST;
        return false;
    }
    return rename(from.c_str(), to.c_str()) == 0;
}

/// New content, on the disk in full before any name leads to it, so that it is never seen cut short and takes the
/// place of no file that it was not meant for. While it is written it has no name at all, so that a run killed
/// meanwhile leaves nothing behind; where the file system cannot make such a file, it has a fresh name of its own.
/// A failure leaves errno set.
class Draft {
public:
    /// For a file at `path`, in its folder.
    Draft(const Path& path, std::string_view content)
        : folder_(path.parent_path()), file_(open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0644)) {
        for (int tries = 0; file_ < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EEXIST) && tries < 8;
             ++tries) {
            named_ = FreshName(path);
            file_ = open(named_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        }
        if (file_ < 0) {
            named_.clear();
            return;
        }
        flock(file_, LOCK_EX);  // so that another run does not take its fresh name for one left by a killed run
        while (!content.empty()) {
            const ssize_t written = write(file_, content.data(), content.size());
            if (written < 0 && errno != EINTR) return;
            if (written > 0) content.remove_prefix(written);
        }
        written_ = fsync(file_) == 0;
    }
    Draft(const Draft&) = delete;
    ~Draft() {
        const int error = errno;
        if (!named_.empty()) unlink(named_.c_str());
        if (file_ >= 0) close(file_);
        errno = error;
    }

    explicit operator bool() const { return written_; }

    /// Gives the content the name `name`, unless something has it already (EEXIST).
    bool Keep(const Path& name) {
        if (!written_) return false;
        if (named_.empty() ? !LinkAs(name) : !MoveWithoutReplacing(named_, name)) return false;
        named_.clear();
        SyncFolder();
        return true;
    }

    /// Puts the content in the place of whatever is at `path`, in one step.
    bool Replace(const Path& path) {
        if (!written_) return false;
        // A rename needs a name to rename from: a fresh one, taken only if no file has it.
        for (int tries = 0; named_.empty() && tries < 8; ++tries) {
            const Path name = FreshName(path);
            if (LinkAs(name))
                named_ = name;
            else if (errno != EEXIST)
                return false;
        }
        if (named_.empty() || rename(named_.c_str(), path.c_str()) != 0) return false;
        named_.clear();
        SyncFolder();
        return true;
    }

private:
    bool LinkAs(const Path& name) const {
        const std::string self = fmt::format("/proc/self/fd/{}", file_);
        return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }

    /// Or a power cut could undo the new name.
    void SyncFolder() const {
        const Descriptor folder(folder_ / ".", O_RDONLY);
        fsync(folder);
    }

    Path folder_;
    int file_;
    Path named_;  ///< the fresh name, while it has one
    bool written_ = false;
};

/// Where a write of `path` lands: a link to a plain file is followed, so that it still points at the new content.
Path Destination(const Path& path) {
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const Path target = std::filesystem::canonical(path, error);
    return !error && std::filesystem::is_regular_file(target, error) ? target : path;
}

/// Whether the file at `path` may be replaced by this program: what its rights let this program change, and what
/// they let someone write, for a program that may write any file need not. Nothing there may be replaced.
bool MayReplace(const Path& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) != 0) return true;  // the write itself tells what is wrong
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) && faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

Status Replace(const Path& written, std::string_view content) {
    const Path path = Destination(written);
    if (!MayReplace(path))
        return path == written ? Fail("Cannot write {}: it may not be written", written.string())
                               : Fail("Cannot write {}: {} may not be written", written.string(), path.string());
    std::error_code ignored;  // making the file fails too, with the better message
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (Draft draft(path, content); !draft.Replace(path)) return LastError("write", written);
    return {};
}

/// Whether the plain file at `path` holds `content`, and nothing more.
bool Holds(const Path& path, std::string_view content) {
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || size_t(status.st_size) != content.size())
        return false;
    const Result<std::string> text = Read(path, content.size());
    return text && *text == content;
}

Path SetAsideName(const Path& path, std::string_view suffix, int number) {
    return path.string() + std::string(suffix) + (number > 1 ? fmt::format(".{}", number) : "");
}

/// The file set aside before that holds `content`, if one does.
Path KeptAlready(const Path& path, std::string_view suffix, std::string_view content) {
    for (int number = 1; number <= kMostSetAside; ++number)
        if (const Path name = SetAsideName(path, suffix, number); Holds(name, content)) return name;
    return {};
}

/// Gives `move` the names that `SetAside` takes, in turn, until it takes one that is free.
Result<Aside> ToFreeName(const Path& path, std::string_view suffix, const std::function<bool(const Path&)>& move) {
    for (int number = 1; number <= kMostSetAside; ++number) {
        if (const Path name = SetAsideName(path, suffix, number); move(name)) return Aside{name};
        if (errno != EEXIST) return LastError("set aside", path);
    }
    return Aside{.full = true};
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
    ClearLeftovers(Destination(path));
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
    ClearLeftovers(Destination(path));
    return Replace(path, content);
}

Status Remove(const Path& path) {
    WaitForWrites();
    if (unlink(path.c_str()) == 0 || errno == ENOENT) return {};
    return LastError("remove", path);
}

Result<Aside> SetAside(const Path& path, std::string_view suffix) {
    WaitForWrites();
    struct stat status {};
    if (lstat(path.c_str(), &status) != 0)
        return errno == ENOENT ? Result<Aside>(Aside()) : LastError("set aside", path);
    // A text is not kept twice.
    if (S_ISREG(status.st_mode) && status.st_size <= kLargestCompared) {
        const Result<std::string> text = Read(path);
        if (const Path kept = text ? KeptAlready(path, suffix, *text) : Path(); !kept.empty())
            return unlink(path.c_str()) == 0 ? Result<Aside>(Aside{kept}) : LastError("set aside", path);
    }
    return ToFreeName(path, suffix, [&](const Path& name) { return MoveWithoutReplacing(path, name); });
}

Result<Aside> KeepCopy(const Path& path, std::string_view suffix, std::string_view content) {
    WaitForWrites();
    if (const Path kept = KeptAlready(path, suffix, content); !kept.empty()) return Aside{kept};
    Draft draft(path, content);
    if (!draft) return LastError("keep a copy of", path);
    return ToFreeName(path, suffix, [&](const Path& name) { return draft.Keep(name); });
}

void WriteInBackground(Path path, std::string content, std::function<void(const Status&)> done) {
    ClearLeftovers(Destination(path));
    Service<BackgroundWriter>().Add(std::move(path), std::move(content), std::move(done));
}

void Poll() {
    if (auto* writer = Services::Existing<BackgroundWriter>()) writer->Report();
}

void Flush() {
    if (auto* writer = Services::Existing<BackgroundWriter>()) writer->Flush();
}

}  // namespace Files
