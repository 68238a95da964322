/*
 * Gives each visit a Child of its own and turns an exception from either into a FAIL line and
 * false, so that one bad place does not keep attemptEach from the rest.
 */
#include "drive/commands.h"

namespace frostfin {

bool attempt(const DriveOptions& options, const std::string& name, const Play& visit) {
    try {
        Child child(options);
        visit(child);
        return true;
    } catch (const std::exception& error) {
        fmt::print("FAIL {} {}\n", name, error.what());
        return false;
    }
}

bool attemptEach(const DriveOptions& options, const std::vector<Place>& places,
                 const std::function<void(Child&, const Place&)>& visit) {
    bool allWell = true;
    for (const Place& place : places) {
        const bool well = attempt(options, place.name, [&](Child& child) { visit(child, place); });
        if (well) fmt::print("ok {}\n", place.name);
        // What is already known gets out even if the next place brings the process down.
        std::fflush(stdout);
        allWell &= well;
    }
    return allWell;
}

}  // namespace frostfin
