// The rules of tracing a shape along its checkpoints, apart from the screen: which checkpoint is active, when a
// stroke goes the wrong way, and how a wrong trace steps back to the last checkpoint reached.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"

namespace frostfin::language {

/// The checkpoints of one path, in tracing order, in the shape's coordinates.
using TracePath = std::vector<Point>;

enum class WrongTrace { liftedOutside = 1, movedOutside = 2, wrongDirection = 3 };

struct TraceEvent {
    enum class Type { startpath, activatenextpoint, pathcompleted, completed, wrong };

    Type type;
    std::optional<WrongTrace> cause = {};

    bool operator==(const TraceEvent&) const = default;
};
using TraceEvents = std::vector<TraceEvent>;

class TraceRules {
public:
    /// Moves after an activation that are never judged for their direction, so that a finger can turn a corner.
    static constexpr int kFreeSamples = 30;
    /// The finger's direction runs from the mean of so many samples to the newest.
    static constexpr std::size_t kSamplesInMean = 10;
    static constexpr double kLargestTurn = 90;

    /// Throws std::invalid_argument without a path, or with an empty one.
    explicit TraceRules(std::vector<TracePath> paths);

    const std::vector<TracePath>& paths() const { return pPaths; }
    std::size_t currentPath() const { return pPath; }
    /// In the current path; absent before the start and once the shape is completed.
    std::optional<std::size_t> activePoint() const { return pActive; }
    bool isTracing() const { return pTracing; }
    bool isCompleted() const { return pPath == pPaths.size(); }
    bool isRestartDue() const { return pRestartDue; }
    /// The pieces of trace drawn on the current path, one a move over the shape.
    std::size_t piecesOfPath() const { return pPieces; }

    /// Activates the first checkpoint.
    TraceEvents start();
    /// A finger on the active checkpoint. A touch that begins there starts a stroke; one that moves onto it while
    /// tracing has reached it.
    TraceEvents touchActivePoint(bool began, Point at);

    struct Move {
        bool draws = false;
        TraceEvents events;
    };
    /// A move over the area that may be traced.
    Move moveOnShape(Point at);
    /// A move or a lift over the shape's rectangle, beside that area.
    TraceEvents moveOffShape() { return wrong(WrongTrace::movedOutside); }
    TraceEvents liftOffShape() { return wrong(WrongTrace::liftedOutside); }

    struct Restart {
        std::size_t keptPieces;  // of the current path; those drawn later go
        TraceEvents events;
    };
    /// Steps back to the last checkpoint reached, once for the latest wrong trace. Absent when no restart is due:
    /// the path was completed since, or the restart was made.
    std::optional<Restart> restart();

private:
    TraceEvents activateNextPoint();
    TraceEvents wrong(WrongTrace cause);
    bool goesBackwards(Point at) const;

    std::vector<TracePath> pPaths;
    std::size_t pPath = 0;
    std::optional<std::size_t> pActive;
    std::vector<std::size_t> pPiecesWhenRetired;  // of the current path's checkpoints that have been passed
    std::vector<Point> pStroke;
    std::size_t pPieces = 0;
    int pDirectionSamples = 0;
    bool pTracing = false;
    bool pRestartDue = false;
};

}  // namespace frostfin::language
