/*
 * Makes a uniquely named folder, hands out subfolders of it as the app's directories, and deletes
 * the whole tree on destruction.
 */
#include "support/temporaryfolder.h"

#include <cstdlib>
#include <fstream>

namespace frostfin {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
    std::string name = fs::temp_directory_path() / "frostfin-XXXXXX";
    // mkdtemp overwrites the X's in place, so only afterwards does name hold the real path.
    if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
    pPath = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    fs::remove_all(pPath, ignored);
}

platform::Files::Roots TemporaryFolder::roots(const fs::path& resources) const {
    const auto made = [this](const char* name) {
        fs::create_directories(pPath / name);
        return pPath / name;
    };
    return {resources.empty() ? made("resource") : resources, made("documents"), made("temporary"), made("caches")};
}

void TemporaryFolder::write(const fs::path& name, std::string_view bytes) const {
    fs::create_directories((pPath / name).parent_path());
    std::ofstream file(pPath / name, std::ios::binary);
    // Flushing inside the test makes errors on buffered bytes show here.
    if (!(file << bytes).flush()) throw std::runtime_error("cannot write " + name.string());
}

}  // namespace frostfin
