#include "drive/commands.h"

namespace frostfin {

bool journey(const DriveOptions& options) {
    return attempt(options, "journey", [](Child&) { throw Failure("there is no world map yet"); });
}

}  // namespace frostfin
