// The four directories of the app and whole-file access to them.
// A name is always relative to its directory and can never leave it.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace frostfin {

enum class Directory { resource, documents, temporary, caches };

namespace platform {

class Files {
public:
    struct Roots {
        std::filesystem::path resource, documents, temporary, caches;
    };

    explicit Files(Roots roots);
    /// Waits for the writes under way.
    ~Files();

    /// Absent when the name is absolute or climbs out of the directory. The file need not exist, and no write to it is
    /// under way once this returns.
    std::optional<std::filesystem::path> pathFor(std::string_view name, Directory directory) const;

    bool exists(std::string_view name, Directory directory = Directory::resource) const;
    /// Whether anything has the name, a file or not.
    bool isTaken(std::string_view name, Directory directory = Directory::documents) const;
    std::optional<std::string> read(std::string_view name, Directory directory = Directory::resource) const;

    /// Writes the bytes to a temporary file at once. A thread of its own then flushes that to the disk and renames it
    /// over the file, within milliseconds: the frame never waits for the disk, and a failure leaves the old content
    /// whole. Until then every call that names the file waits for it, the next write too, so a kill loses at most the
    /// last write. Returns whether the bytes were written; a failure to flush or rename them is kept for
    /// `takeFailedWrites`. Makes missing folders. The resource directory is read-only.
    bool write(std::string_view name, std::string_view bytes, Directory directory = Directory::documents);
    bool rename(std::string_view from, std::string_view to, Directory directory = Directory::documents);
    bool remove(std::string_view name, Directory directory = Directory::documents);

    /// Moves an unreadable file, or whatever else is in a file's place, to a name that is still free
    /// ("users.json.damaged", "users.json.damaged2" ...). If that fails, each write to the name tries again first, and
    /// gives up rather than replace the file.
    bool setAside(std::string_view name, Directory directory = Directory::documents);

    /// Removes the drafts that a killed copy of the app left in the directory, and returns how many. Those of copies
    /// that still run are theirs, and stay.
    int removeStaleDrafts(Directory directory = Directory::documents);

    /// Returns once every write is on the disk. Before a fork, so that the copy starts with none under way.
    void settle() const;
    /// The names of the writes that could not be flushed or renamed since the last call.
    std::vector<std::string> takeFailedWrites();

private:
    class Flusher;

    const std::filesystem::path& rootOf(Directory directory) const;
    std::optional<std::filesystem::path> writablePathFor(std::string_view name, Directory directory) const;

    Roots pRoots;
    std::set<std::pair<std::string, Directory>> pStillToSetAside;
    std::unique_ptr<Flusher> pFlusher;
};

/// Why the app cannot start on these folders: a resource folder without the app's resources, or documents that are
/// not a folder and cannot be made one. Absent when it can.
std::optional<std::string> whyUnusable(const Files::Roots& roots);

}  // namespace platform
}  // namespace frostfin
