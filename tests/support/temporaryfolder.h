// A fresh folder in the system's temporary directory that goes, with all in it, when this object does.
#pragma once

#include <filesystem>

#include "platform/files.h"

namespace frostfin {

class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& path() const { return pPath; }
    /// The app's directories: the writable ones in this folder, and the resources too unless they are given.
    platform::Files::Roots roots(const std::filesystem::path& resources = {}) const;
    /// Writes a file such as "resource/a/b.json", making the folders on its way.
    void write(const std::filesystem::path& name, std::string_view bytes) const;

private:
    std::filesystem::path pPath;
};

}  // namespace frostfin
