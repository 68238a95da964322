/*
 * Reads the environment to settle where the app's files belong and which language the user
 * prefers. Each lookup has a fallback, so unset variables still give folders and a language. The
 * folders are only named here, not created.
 */
#include "platform/desktop/environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace frostfin::platform {
namespace {

namespace fs = std::filesystem;

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // A string cannot be made from null, so an unset variable reads as an empty one.
    return value ? value : "";
}

fs::path homeFolder() {
    if (const fs::path home = variable("HOME"); !home.empty()) return home;
    const passwd* user = ::getpwuid(::getuid());
    return user ? user->pw_dir : fs::current_path();
}

fs::path xdgFolder(const char* name, const fs::path& inHome) {
    const fs::path chosen = variable(name);
    // An unset variable gives an empty path, which is not absolute, so it falls back just as a
    // relative one does.
    return chosen.is_absolute() ? chosen : homeFolder() / inHome;
}

fs::path resourceFolder(const std::string& appName) {
    // Found from the running program, not the current folder: /usr/bin/frostfin looks in
    // /usr/share/frostfin/resources, then in /usr/bin/resources.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programs.parent_path() / "share" / appName / "resources";
    return fs::is_directory(installed) ? installed : programs / "resources";
}

std::string upTo(const std::string& text, const char* separators) {
    return text.substr(0, text.find_first_of(separators));
}

}  // namespace

Files::Roots standardRoots(const std::string& appName) {
    const fs::path cache = xdgFolder("XDG_CACHE_HOME", ".cache") / appName;
    // The temporary files are the user's own too: in the shared /tmp, others could read or plant them.
    return {.resource = resourceFolder(appName),
            .documents = xdgFolder("XDG_DATA_HOME", ".local/share") / appName,
            .temporary = cache / "temporary",
            .caches = cache / "caches"};
}

Locale userLocale() {
    for (const char* source : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string name = upTo(variable(source), ":.@");  // of "pt_BR.UTF-8", or of the list "pt_BR:en"
        if (name.empty()) continue;
        // Ends the search, so a later variable cannot override the choice, and the answer is
        // English.
        if (name == "C" || name == "POSIX") break;
        const std::string language = upTo(name, "_-");
        // "pt_BR" gives "pt" and "BR". A bare "de" has no country, and cutting past its end would
        // throw.
        return {language, language == name ? "" : name.substr(language.size() + 1)};
    }
    return {.language = "en"};
}

}  // namespace frostfin::platform
