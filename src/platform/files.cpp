#include "platform/files.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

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
    return !error;
}

bool writeToDisk(const fs::path& path, std::string_view bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file) == 1;
    const bool flushed = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    return std::fclose(file) == 0 && written && flushed;
}

/// The folder is left for the file system to flush within seconds: flushing it too would add half again to what a save
/// costs the frame. So a power cut can lose the newest save, but never the content before it, as the new file is on
/// the disk before its name is.
bool moveFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::rename(from, to, error);
    return !error;
}

}  // namespace

Files::Files(Roots roots) : pRoots(std::move(roots)) {}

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
    const fs::path relative = fs::path(name).lexically_normal();
    const bool climbs = !relative.empty() && *relative.begin() == "..";
    if (climbs || relative.is_absolute() || name.find('\0') != std::string_view::npos) return std::nullopt;
    return rootOf(directory) / relative;
}

std::optional<fs::path> Files::writablePathFor(std::string_view name, Directory directory) const {
    auto path = pathFor(name, directory);
    if (directory == Directory::resource || !path || !path->has_filename() || path->filename() == ".") return {};
    return path;
}

bool Files::exists(std::string_view name, Directory directory) const {
    return isFile(pathFor(name, directory));
}

std::optional<std::string> Files::read(std::string_view name, Directory directory) const {
    const auto path = pathFor(name, directory);
    if (!isFile(path)) return std::nullopt;
    std::ifstream file(*path, std::ios::binary | std::ios::ate);
    const std::streamsize size = file.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(size, '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool Files::write(std::string_view name, std::string_view bytes, Directory directory) {
    const auto path = writablePathFor(name, directory);
    if (!path || !makeFolderFor(*path)) return false;
    if (pStillToSetAside.erase({std::string(name), directory}) && isFile(path) && !setAside(name, directory))
        return false;
    // Named after the process, so that two running copies of the app never write into one draft.
    const fs::path draft = path->string() + ".draft" + std::to_string(::getpid());
    if (writeToDisk(draft, bytes) && moveFile(draft, *path)) return true;
    ::unlink(draft.c_str());
    return false;
}

bool Files::rename(std::string_view from, std::string_view to, Directory directory) {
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
    if (rename(name, free, directory)) return true;
    pStillToSetAside.emplace(name, directory);
    return false;
}

}  // namespace frostfin::platform
