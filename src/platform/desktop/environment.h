// What the user's environment says: where the app's files belong, and which language is spoken.
#pragma once

#include <string>

#include "platform/files.h"

namespace frostfin::platform {

/// Resources beside the executable or in its installed tree; the rest in the user's XDG directories.
Files::Roots standardRoots(const std::string& appName);

struct Locale {
    std::string language, country;  // "pt" and "BR"
    bool operator==(const Locale&) const = default;
};

Locale userLocale();

}  // namespace frostfin::platform
