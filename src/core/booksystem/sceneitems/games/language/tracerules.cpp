/*
 * Keeps a trace as a small state machine and answers each touch with the events it causes.
 * activateNextPoint is the step forward, past a checkpoint or on to the next path; wrong ends the
 * tracing and makes a restart due, and restart steps back. The piece counts noted as checkpoints
 * are passed tell restart how much of the trace to keep.
 */
#include "core/booksystem/sceneitems/games/language/tracerules.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace frostfin::language {
namespace {

/// Degrees from 0 to 360, counter-clockwise on screen.
double heading(Point vector) {
    // The screen's y grows downwards, hence the minus: straight up, (0, -1), gives 90, and
    // straight down gives -90, returned as 270.
    const double degrees = -toDegrees(std::atan2(vector.y, vector.x));
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

TraceRules::TraceRules(std::vector<TracePath> paths) : pPaths(std::move(paths)) {
    if (pPaths.empty() || std::ranges::any_of(pPaths, &TracePath::empty))
        throw std::invalid_argument("a shape needs a path, and each path a checkpoint");
}

TraceEvents TraceRules::start() {
    return pActive || isCompleted() ? TraceEvents{} : activateNextPoint();
}

TraceEvents TraceRules::activateNextPoint() {
    TraceEvents events;
    if (pActive) {
        // Entry i holds the pieces drawn by the time checkpoint i was passed.
        pPiecesWhenRetired.resize(*pActive + 1);
        pPiecesWhenRetired[*pActive] = pPieces;
    }
    pActive = pActive ? *pActive + 1 : 0;
    if (*pActive == pPaths[pPath].size()) {
        // A wrong trace before the last checkpoint was passed is forgiven: the path is done.
        pRestartDue = false;
        pTracing = false;
        pActive = 0;
        pPieces = 0;
        pPiecesWhenRetired.clear();
        if (++pPath == pPaths.size()) {
            pActive.reset();
            return {{TraceEvent::Type::completed}};
        }
        events.push_back({TraceEvent::Type::pathcompleted});
    }
    pDirectionSamples = 0;
    if (*pActive != 0) events.push_back({TraceEvent::Type::activatenextpoint});
    return events;
}

TraceEvents TraceRules::touchActivePoint(bool began, Point at) {
    if (!pActive) return {};
    if (began) {
        pTracing = true;
        pStroke = {at};
        TraceEvents events{{TraceEvent::Type::startpath}};
        // The pressed checkpoint counts as passed at once, so while tracing the active one is
        // where the finger is heading.
        std::ranges::copy(activateNextPoint(), std::back_inserter(events));
        return events;
    }
    return pTracing ? activateNextPoint() : TraceEvents{};
}

TraceRules::Move TraceRules::moveOnShape(Point at) {
    if (!pTracing) return {};
    pStroke.push_back(at);
    ++pPieces;
    Move move{.draws = true};
    if (goesBackwards(at)) move.events = wrong(WrongTrace::wrongDirection);
    ++pDirectionSamples;
    return move;
}

bool TraceRules::goesBackwards(Point at) const {
    if (pStroke.size() <= kSamplesInMean || pDirectionSamples <= kFreeSamples || !pActive || *pActive == 0)
        return false;
    const auto recent = pStroke.end() - kSamplesInMean;
    const Point mean = std::accumulate(recent, pStroke.end(), Point{}) / kSamplesInMean;
    const TracePath& path = pPaths[pPath];
    const double turn = std::abs(heading(at - mean) - heading(path[*pActive] - path[*pActive - 1]));
    // Headings of 350 and 10 differ by 340 as numbers but by 20 as a turn, so the smaller way
    // round is compared.
    return std::min(turn, 360 - turn) > kLargestTurn;
}

TraceEvents TraceRules::wrong(WrongTrace cause) {
    if (!pTracing) return {};
    pTracing = false;
    pRestartDue = true;
    return {{TraceEvent::Type::wrong, cause}};
}

std::optional<TraceRules::Restart> TraceRules::restart() {
    if (!pRestartDue || !pActive) return {};
    pRestartDue = false;
    pDirectionSamples = 0;
    // With checkpoint 3 active and the counts 0, 12, 25, the last one reached is 2: 25 pieces
    // stay, its entry is dropped, and it becomes active again, to be pressed anew.
    const std::size_t lastReached = *pActive == 0 ? 0 : *pActive - 1;
    const std::size_t kept = lastReached < pPiecesWhenRetired.size() ? pPiecesWhenRetired[lastReached] : 0;
    pPieces = kept;
    pPiecesWhenRetired.resize(lastReached);
    pActive = lastReached;
    TraceEvents events;
    if (lastReached != 0) events.push_back({TraceEvent::Type::activatenextpoint});
    return Restart{kept, events};
}

}  // namespace frostfin::language
