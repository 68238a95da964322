// How a child traces a shape: it puts its finger on the checkpoint that is shown, and follows each one that appears,
// at a child's pace, to the end of every path.
#pragma once

#include "core/booksystem/sceneitems/games/language/traceableshape.h"
#include "drive/child.h"

namespace frostfin {

inline constexpr double kFingerSpeed = 320;  // units a second

struct ShownCheckpoint {
    std::size_t path;
    Ref<Image> image;
};

/// The checkpoint that the shape shows, if any.
inline std::optional<ShownCheckpoint> shownCheckpoint(const language::traceableshape& shape) {
    for (std::size_t path = 0; path < shape.pPaths.size(); ++path)
        for (const auto& image : shape.pPaths[path])
            if (image->isShown()) return ShownCheckpoint{path, image};
    return {};
}

inline void slideAtPace(Child& child, Point from, Point to) {
    child.slideTo(to, std::max(kFrameTime, Millis(static_cast<int>(distance(from, to) / kFingerSpeed * 1000))));
}

/// Traces one path, from the checkpoint shown to its last.
inline void tracePath(Child& child, const language::traceableshape& shape) {
    auto shown = shownCheckpoint(shape);
    child.expect(bool(shown), "the shape shows where to begin");
    const std::size_t path = shown->path;
    Point finger = Child::centreOf(shown->image);
    child.press(finger);
    for (int steps = 0; (shown = shownCheckpoint(shape)) && shown->path == path; ++steps) {
        child.expect(steps < 200, "the checkpoints lead to the end of the path");
        const Point next = Child::centreOf(shown->image);
        slideAtPace(child, finger, next);
        finger = next;
    }
    child.lift();
}

/// Traces every path of the shape.
inline void traceShape(Child& child, const language::traceableshape& shape) {
    for (int paths = 0; shownCheckpoint(shape); ++paths) {
        child.expect(paths < 20, "the shape ends");
        tracePath(child, shape);
    }
}

/// Begins on the checkpoint shown and runs off the shape, into its empty corner.
inline void strayOffShape(Child& child, const language::traceableshape& shape) {
    const auto shown = shownCheckpoint(shape);
    child.expect(bool(shown), "the shape shows where to begin");
    const Rect box = shape.pPicture->contentBounds();
    const Point from = Child::centreOf(shown->image);
    const Point corner{from.x < box.centre().x ? box.right - 12 : box.left + 12, box.top + 12};
    child.press(from);
    slideAtPace(child, from, corner);
    child.lift();
}

}  // namespace frostfin
