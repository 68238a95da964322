// The four directories of the app and whole-file access to them.
// A name is always relative to its directory and can never leave it.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace frostfin {

enum class Directory { resource, documents, temporary, caches };

namespace platform {

class Files {
public:
    struct Roots {
        std::filesystem::path resource, documents, temporary, caches;
    };

    explicit Files(Roots roots);

    /// Absent when the name is absolute or climbs out of the directory. The file need not exist.
    std::optional<std::filesystem::path> pathFor(std::string_view name, Directory directory) const;

    bool exists(std::string_view name, Directory directory = Directory::resource) const;
    std::optional<std::string> read(std::string_view name, Directory directory = Directory::resource) const;

    /// Writes a temporary file, flushes it and renames it, so that a failure leaves the old content whole.
    /// Makes missing folders. The resource directory is read-only.
    bool write(std::string_view name, std::string_view bytes, Directory directory = Directory::documents);
    bool rename(std::string_view from, std::string_view to, Directory directory = Directory::documents);
    bool remove(std::string_view name, Directory directory = Directory::documents);

    /// Moves an unreadable file to a name that is still free ("users.json.damaged", "users.json.damaged2" ...).
    /// If that fails, each write to the name tries again first, and gives up rather than replace the file.
    bool setAside(std::string_view name, Directory directory = Directory::documents);

private:
    const std::filesystem::path& rootOf(Directory directory) const;
    std::optional<std::filesystem::path> writablePathFor(std::string_view name, Directory directory) const;

    Roots pRoots;
    std::set<std::pair<std::string, Directory>> pStillToSetAside;
};

}  // namespace platform
}  // namespace frostfin
