/*
 * Turns names into paths below four roots, and reads, replaces, renames and removes whole files
 * there. A write puts its bytes into a draft beside the target and hands the open descriptor to
 * the flusher, which syncs, closes and renames in queue order. Path lookups outside the resource
 * directory first wait until no queued job has the same path, so a caller meets the outcome of its
 * earlier write and not a half-way state.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace frostfin::platform {
namespace {

namespace fs = std::filesystem;

bool isFile(const std::optional<fs::path>& path) {
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

bool makeFolderFor(const fs::path& file) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // The error decides, not the return value, which is also false when the folder was there
    // already.
    return !error;
}

/// Returns the file, still open, or -1.
int writeDraft(const fs::path& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return -1;
    // The system may take only part of the bytes: if it takes 4 of 10, the next round offers the
    // other 6. Empty input skips the loop and leaves an empty draft.
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            ::close(file);
            return -1;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return file;
}

/// A rename outlasts a power cut only once its folder is on the disk too.
void flushFolderOf(const fs::path& file) {
    const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The rename has already happened, so a folder that cannot be opened does not turn it into a
    // failure.
    if (folder < 0) return;
    ::fsync(folder);
    ::close(folder);
}

constexpr std::string_view kDraftMark = ".draft";

// In process 1234 the draft of "users.json" is "users.json.draft1234". It lies in the same folder,
// so that the rename can replace the file in one step.
std::string draftName(const fs::path& path) {
    return path.string() + std::string(kDraftMark) + std::to_string(::getpid());
}

/// The process that writes a draft, when the name is one.
std::optional<pid_t> writerOf(const fs::path& path) {
    const std::string name = path.filename().string();
    const std::size_t mark = name.rfind(kDraftMark);
    // The last mark counts, and a name that begins with it has no file name before it, so it is no
    // draft.
    if (mark == std::string::npos || mark == 0) return {};
    const std::string_view digits = std::string_view(name).substr(mark + kDraftMark.size());
    // Nine digits stay below 1,000,000,000, so neither stol nor a 32-bit pid_t can overflow.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return {};
    return static_cast<pid_t>(std::stol(std::string(digits)));
}

// Signal 0 is not delivered; it only asks whether the process exists, and EPERM means that it does
// but belongs to another user. Zero is ruled out because kill would take it for the caller's own
// process group.
bool isRunning(pid_t process) {
    return process > 0 && process != ::getpid() && (::kill(process, 0) == 0 || errno == EPERM);
}

bool moveFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) flushFolderOf(to);
    return !error;
}

}  // namespace

/// Flushes the drafts that `write` leaves and renames them over their files, in the order they came. Its thread runs
/// only while there is work, so that a process that forks when all is settled leaves its copy nothing half-done.
class Files::Flusher {
public:
    // The detached thread works on this object, which therefore has to outlive it.
    ~Flusher() { settle(); }

    /// `descriptor` is the draft's, still open.
    void add(std::string name, fs::path draft, fs::path path, int descriptor) {
        std::unique_lock lock(pMutex);
        pJobs.push_back({std::move(name), std::move(draft), std::move(path), descriptor});
        // A run that is under way picks up the new job itself: it lowers the flag only under the
        // lock and with the queue empty. So no two runs overlap, and jobs finish in order.
        if (std::exchange(pIsRunning, true)) return;
        try {
            std::thread(&Flusher::run, this).detach();
        } catch (const std::system_error&) {  // with no thread to be had, the caller waits for the disk
            // The mutex is not recursive and run locks it again. The flag is already up, and run
            // lowers it.
            lock.unlock();
            run();
        }
    }

    // Returns at once when no job has this path. Jobs for other files that are ahead of it in the
    // queue prolong the wait.
    void waitFor(const fs::path& path) const {
        std::unique_lock lock(pMutex);
        pDone.wait(lock, [&] { return std::ranges::none_of(pJobs, [&](const Job& job) { return job.path == path; }); });
    }

    void settle() const {
        std::unique_lock lock(pMutex);
        pDone.wait(lock, [this] { return !pIsRunning; });
    }

    std::vector<std::string> takeFailures() {
        const std::lock_guard lock(pMutex);
        return std::exchange(pFailures, {});
    }

private:
    struct Job {
        std::string name;
        fs::path draft, path;
        int descriptor;
    };

    void run() {
        std::unique_lock lock(pMutex);
        while (!pJobs.empty()) {
            const Job job = pJobs.front();  // stays queued, so that calls on its file wait, until it is done
            // The disk work goes on without the lock, so that add can queue more jobs in the
            // meantime.
            lock.unlock();
            const bool isDone = finish(job);
            lock.lock();
            // Noted before the job leaves the queue, so that whoever waited for the path finds the
            // failure recorded.
            if (!isDone) pFailures.push_back(job.name);
            pJobs.pop_front();
            pDone.notify_all();
        }
        pIsRunning = false;
        pDone.notify_all();
    }

    static bool finish(const Job& job) {
        const bool isFlushed = ::fsync(job.descriptor) == 0;
        // The descriptor is closed even after a failed flush, but the rename needs both to
        // succeed. Otherwise the draft goes and the old file stays.
        if (::close(job.descriptor) == 0 && isFlushed && moveFile(job.draft, job.path)) return true;
        ::unlink(job.draft.c_str());
        return false;
    }

    mutable std::mutex pMutex;
    // Signalled after each job for waitFor, and when a run ends for settle.
    mutable std::condition_variable pDone;
    std::deque<Job> pJobs;  // the first is being finished while the thread runs
    std::vector<std::string> pFailures;
    bool pIsRunning = false;
};

Files::Files(Roots roots) : pRoots(std::move(roots)), pFlusher(std::make_unique<Flusher>()) {}

// Defaulted here, where Flusher is a complete type, as the unique_ptr needs to destroy it.
Files::~Files() = default;

const fs::path& Files::rootOf(Directory directory) const {
    switch (directory) {
        case Directory::documents: return pRoots.documents;
        case Directory::temporary: return pRoots.temporary;
        case Directory::caches: return pRoots.caches;
        case Directory::resource: break;
    }
    return pRoots.resource;
}

std::optional<fs::path> Files::pathFor(std::string_view name, Directory directory) const {
    // Normalising first leaves any remaining ".." in front, so one look at the first part is
    // enough: "a/../b" becomes "b" and passes, "a/../../b" becomes "../b" and is refused.
    const fs::path relative = fs::path(name).lexically_normal();
    const bool climbs = !relative.empty() && *relative.begin() == "..";
    if (climbs || relative.is_absolute() || name.find('\0') != std::string_view::npos) return std::nullopt;
    fs::path path = rootOf(directory) / relative;
    if (directory != Directory::resource) pFlusher->waitFor(path);
    return path;
}

std::optional<fs::path> Files::writablePathFor(std::string_view name, Directory directory) const {
    auto path = pathFor(name, directory);
    // Names such as "saves/" or "a/.." stand for a folder, and are refused.
    if (directory == Directory::resource || !path || !path->has_filename() || path->filename() == ".") return {};
    return path;
}

bool Files::exists(std::string_view name, Directory directory) const {
    return isFile(pathFor(name, directory));
}

bool Files::isTaken(std::string_view name, Directory directory) const {
    const auto path = pathFor(name, directory);
    std::error_code error;
    // The link itself is looked at, not its target, so a dangling link also takes the name.
    return path && fs::exists(fs::symlink_status(*path, error));
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
    const auto path = pathFor(name, directory);
    if (!isFile(path)) return std::nullopt;
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    // The file was opened at its end, so the position is its size, or -1 if opening failed. An
    // empty file gives an empty string, not an absent one.
    const std::streamsize size = file.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(size, '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool Files::write(std::string_view name, std::string_view bytes, Directory directory) {
    const auto path = writablePathFor(name, directory);
    if (!path || !makeFolderFor(*path)) return false;
    // An earlier setAside failed for this name. The mark is erased before the new try, and
    // setAside puts it back if it fails again, so the next write tries too.
    if (pStillToSetAside.erase({std::string(name), directory}) && isTaken(name, directory) &&
        !setAside(name, directory))
        return false;
    // Named after the process, so that two running copies of the app never write into one draft.
    fs::path draft = draftName(*path);
    const int descriptor = writeDraft(draft, bytes);
    if (descriptor < 0) {
        ::unlink(draft.c_str());
        return false;
    }
    // The flusher now owns the descriptor and the draft.
    pFlusher->add(std::string(name), std::move(draft), *path, descriptor);
    return true;
}

bool Files::rename(std::string_view from, std::string_view to, Directory directory) {
    // Both lookups wait for queued writes, or a late draft could land on the target after the
    // move.
    const auto source = writablePathFor(from, directory), target = writablePathFor(to, directory);
    return isFile(source) && target && makeFolderFor(*target) && moveFile(*source, *target);
}

bool Files::remove(std::string_view name, Directory directory) {
    const auto path = writablePathFor(name, directory);
    return path && ::unlink(path->c_str()) == 0;
}

bool Files::setAside(std::string_view name, Directory directory) {
    const std::string stem = std::string(name) + ".damaged";
    std::string free = stem;
    for (int number = 2; exists(free, directory); ++number) free = stem + std::to_string(number);
    const auto source = writablePathFor(name, directory), target = writablePathFor(free, directory);
    if (source && target && isTaken(name, directory) && moveFile(*source, *target)) return true;
    // Also reached when nothing has the name; the next write then drops the mark and goes ahead.
    pStillToSetAside.emplace(name, directory);
    return false;
}

int Files::removeStaleDrafts(Directory directory) {
    if (directory == Directory::resource) return 0;
    // This process's queued drafts must be gone first: isRunning counts its own id as not running,
    // so they would be deleted here.
    settle();
    int removed = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(rootOf(directory), error), end; !error && entry != end;
         entry.increment(error)) {
        const auto writer = writerOf(entry->path());
        if (writer && !isRunning(*writer) && entry->is_regular_file(error) && ::unlink(entry->path().c_str()) == 0)
            ++removed;
    }
    return removed;
}

// Resources are checked first, so a wrong resource folder is reported before a documents folder is
// made.
std::optional<std::string> whyUnusable(const Files::Roots& roots) {
    std::error_code error;
    if (!fs::is_directory(roots.resource / "resource", error) || !fs::is_directory(roots.resource / "books", error))
        return "there are no resources at " + roots.resource.string();
    fs::create_directories(roots.documents, error);
    if (!fs::is_directory(roots.documents, error))
        return roots.documents.string() + " is not a folder in which saves can be kept";
    return std::nullopt;
}

void Files::settle() const {
    pFlusher->settle();
}

std::vector<std::string> Files::takeFailedWrites() {
    return pFlusher->takeFailures();
}

}  // namespace frostfin::platform
