#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

Failure LastError(std::string_view verb, const Path& path) {
    return Fail("Cannot {} {}: {}", verb, path.string(), std::generic_category().message(errno));
}

bool WriteAndSync(const Path& path, std::string_view content) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (file < 0) return false;
    while (!content.empty()) {
        const ssize_t written = write(file, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return fsync(file) == 0;
}

Status Replace(const Path& path, std::string_view content) {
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
    const Failure failure = LastError("write", path);
    unlink(temporary.c_str());
    return failure;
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
    return std::filesystem::exists(path, error);
}

Result<std::string> Read(const Path& path) {
    WaitForWrites();
    const Descriptor file(path, O_RDONLY);
    if (file < 0) return LastError("read", path);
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
