/*
 * Turns the finger's moves over a masked picture into calls on TraceRules and shows what the rules
 * answer. The constructor reads the checkpoints and builds their pictures, init binds the
 * listener, and startTracing then activates the first checkpoint. Touches go through onTouch to
 * the rules, and the events they return go to react, which recolours the trace, plans a restart,
 * shows the active checkpoint and tells onEvent. In editing mode there are no rules, and taps
 * collect points for onFinishEditing to save.
 */
#include "core/booksystem/sceneitems/games/language/traceableshape.h"

#include "core/libs/xmlparser.h"
#include "engine/data/json.h"

namespace frostfin::language {
namespace {

constexpr double kPulse = 1.1;
constexpr Millis kPulseTime = 500ms;
constexpr double kEditorSquare = 100;
constexpr Point kNextPathSquare{-400, 0}, kFinishSquare{-530, 0};
constexpr double kEditedPointRadius = 40;

}  // namespace

std::vector<TracePath> traceableshape::readPaths(const ShapeSource& source) {
    const std::string id = source.shape.requiredAttribute("id");
    const std::string file = source.resourcePath + source.shapesFolder + id + ".json";
    const auto table = loadTable(file, source.basePath);
    if (!table) throw XmlError(file + " cannot be read");
    std::vector<TracePath> paths;
    for (const Json& path : (*table)["paths"].items()) {
        TracePath& points = paths.emplace_back();
        for (const Json& point : path.items()) {
            const auto x = point["x"].number(), y = point["y"].number();
            if (!x || !y) throw XmlError(file + " has a checkpoint without x and y");
            points.push_back({*x, *y});
        }
        if (points.empty()) throw XmlError(file + " has a path without checkpoints");
    }
    if (paths.empty()) throw XmlError(file + " has no path");
    return paths;
}

traceableshape::traceableshape(gameabstract& game, const ShapeSource& source) : pGame(game), pSource(source) {
    pId = source.shape.requiredAttribute("id");
    pSize = {source.shape.requiredNumber("width"), source.shape.requiredNumber("height")};
    if (!source.isEditing) pRules.emplace(readPaths(source));

    const std::string folder = source.resourcePath + source.shapesFolder;
    const Rect box = Rect::around({}, pSize);
    pDisplayGroup = newGroup();
    pBackground = newRect(pDisplayGroup, box, kBlack);
    // A rectangle of alpha 0 shows nothing, yet it has to hear touches: init binds the shape's one
    // listener to it.
    pBackground->alpha = 0;
    pBackground->isHitTestable = true;
    pShape = newRect(pDisplayGroup, box, kBlack);
    pShape->alpha = 0;
    pShape->isVisible = false;
    // pShape stays invisible and serves to carry the mask, which onTouch asks whether a point may
    // be traced.
    pShape->mask = loadMask(folder + "mask" + pId + ".png", source.basePath);
    if (!pShape->mask) throw XmlError("the shape " + pId + " has no mask");
    pPicture = newImage(pDisplayGroup, folder + "placeholders/placeholder" + pId + ".png", pSize, source.basePath);
    if (!pPicture) throw XmlError("the shape " + pId + " has no picture");
    if (pRules) buildCheckpoints(source.referencePoints);
}

void traceableshape::buildCheckpoints(const XmlNode& referencePoints) {
    const XmlNode progress = referencePoints.required("progresspoint");
    const XmlNode end = referencePoints.required("endpoint");
    const Size size{progress.requiredNumber("width"), progress.requiredNumber("height")};
    // showActivePoint and onTouch look the pictures up by the rules' own indices, so pPaths must
    // match the rules' paths entry for entry.
    for (const TracePath& path : pRules->paths()) {
        auto& images = pPaths.emplace_back();
        for (std::size_t i = 0; i < path.size(); ++i) {
            const bool isLast = i + 1 == path.size();
            const auto image = newImage(pDisplayGroup, pSource.resourcePath + (isLast ? end : progress).text(), size,
                                        pSource.basePath);
            if (!image) throw XmlError("the checkpoints need their pictures");
            image->setPosition(path[i]);
            // Each arrow points the way to go on.
            if (!isLast) image->rotation = angleBetween(path[i], path[i + 1]);
            image->isVisible = false;
            images.push_back(image);
        }
    }
    pKidLines.resize(pPaths.size());
}

void traceableshape::init() {
    // One listener for the whole shape, which tells the checkpoint, the traceable area and the rest apart.
    pGame.onTouch(pBackground, [this](const Touch& touch) { return onTouch(touch); });
    if (!pSource.isEditing) return;
    const auto square = [this](Point centre, Color colour, Owner::Callback action) {
        const auto shape = newRect(pDisplayGroup, Rect::around(centre, {kEditorSquare, kEditorSquare}), colour);
        pGame.onTap(shape, std::move(action));
    };
    square(kNextPathSquare, {0, 0.7, 0}, [this] { pEditedPaths.emplace_back(); });
    square(kFinishSquare, {0.7, 0, 0}, [this] { onFinishEditing(); });
}

void traceableshape::startTracing() {
    if (!pRules) return;
    react(pRules->start());
    // start() reports no event for the first checkpoint, and react shows a checkpoint only when
    // there are events, so it is shown here.
    showActivePoint();
}

void traceableshape::destroy() {
    pTimer.cancel();
    pPaths.clear();
    pKidLines.clear();
    if (pDisplayGroup) discard(pDisplayGroup);
}

// Updates the display first and calls onEvent last, in a second pass, so that the listener finds
// the colours and the active checkpoint already up to date.
void traceableshape::react(const TraceEvents& events) {
    for (const TraceEvent& event : events) {
        if (event.type == TraceEvent::Type::pathcompleted || event.type == TraceEvent::Type::completed) {
            // The rules have moved on to the next path; the one just done turns green.
            const std::size_t done = pRules->currentPath() - 1;
            // With the first of two paths done, currentPath() is already 1, so the pieces to
            // recolour are in list 0.
            for (const auto& piece : pKidLines.at(done)) {
                if (const auto line = piece.as<Line>()) line->stroke = kDoneColour;
                if (const auto dot = piece.as<Shape>()) dot->fill = kDoneColour;
            }
            pTimer.cancel();
            pLastSample.reset();
        }
        if (event.type == TraceEvent::Type::wrong) {
            changeTraceColor(kWrongColour);
            pTimer.cancel();
            // The rules step back only after the pause, which leaves the red trace on show. The
            // surplus pieces go first, and what is kept then takes the normal colour again.
            pTimer = pGame.after(kRestartPause, [this] {
                const auto restart = pRules->restart();
                if (!restart) return;
                removePiecesAfter(restart->keptPieces);
                changeTraceColor(kTraceColour);
                pLastSample.reset();
                react(restart->events);
                showActivePoint();  // also when it is the first of its path, which says nothing
            });
        }
    }
    if (!events.empty()) showActivePoint();
    // The cast relies on the first five values of EventType standing in the same order as those of
    // TraceEvent::Type; endediting, which the rules do not know, comes after them.
    for (const TraceEvent& event : events)
        if (onEvent) onEvent({static_cast<EventType>(event.type), event.cause});
}

void traceableshape::hidePoints() {
    for (const auto& path : pPaths)
        for (const auto& point : path) {
            // A pulse keeps starting itself again, so hiding the picture would not end it.
            // Cancelling also leaves a single pulse when showActivePoint runs twice in a row.
            cancelTweens(point);
            point->isVisible = false;
        }
}

void traceableshape::showActivePoint() {
    hidePoints();
    const auto active = pRules->activePoint();
    // Once the shape is completed, currentPath() lies past the last list and at() would throw.
    if (!active) return;
    const Ref<Image> point = pPaths.at(pRules->currentPath()).at(*active);
    point->isVisible = true;
    point->setScale(1);
    point->toFront();
    pulse(point, kPulse);
}

void traceableshape::pulse(const Ref<Image>& point, double scale) {
    // Each tween starts the opposite one when it completes: to 1.1, back to 1, to 1.1 again, 500
    // ms each.
    pGame.tween(point, {.scale = scale, .time = kPulseTime, .onComplete = [this, point, scale] {
                            pulse(point, scale > 1 ? 1 : kPulse);
                        }});
}

bool traceableshape::onTouch(const Touch& touch) {
    const Point at = local(touch);
    if (pRules && (touch.began() || touch.moved())) {
        const auto active = pRules->activePoint();
        // The checkpoint is tried before the mask, so a press on it has already started the stroke
        // when the touch is judged below. Bounds are compared in content coordinates, the mask in
        // the shape's own.
        if (active && pPaths.at(pRules->currentPath()).at(*active)->contentBounds().contains(touch.position)) {
            react(pRules->touchActivePoint(touch.began(), at));
            // The new stroke's first line starts where the finger came down; otherwise it would
            // run from the end of the stroke before.
            if (touch.began()) pLastSample = at;
        }
    }
    return pShape->mask->shows(at) ? onShapeTouch(touch) : onBackgroundTouch(touch);
}

bool traceableshape::onShapeTouch(const Touch& touch) {
    if (pSource.isEditing) {
        if (touch.released() && !touch.cancelled()) onEditedPoint(local(touch));
        return true;
    }
    // A lift over the mask is not judged: tracing stays on, and a later move continues the trace
    // from the last sample.
    if (!touch.moved() || !pRules->isTracing()) return true;
    const Point at = local(touch);
    const TraceRules::Move move = pRules->moveOnShape(at);
    // moveOnShape has counted a piece, so a dot must be drawn for it, or removePiecesAfter would
    // cut at the wrong place. Drawing before react lets the piece that proves wrong turn red with
    // the rest.
    if (move.draws) drawPiece(at);
    react(move.events);
    return true;
}

bool traceableshape::onBackgroundTouch(const Touch& touch) {
    if (!pRules || !pRules->isTracing()) return false;
    if (touch.moved()) react(pRules->moveOffShape());
    if (touch.released()) react(pRules->liftOffShape());
    return false;
}

void traceableshape::drawPiece(Point at) {
    auto& pieces = pKidLines.at(pRules->currentPath());
    if (pLastSample) {
        const auto line = newLine(pDisplayGroup, *pLastSample, at);
        line->stroke = kTraceColour;
        line->strokeWidth = kStrokeWidth;
        pieces.push_back(line);
    }
    pieces.push_back(newCircle(pDisplayGroup, at, kStrokeWidth / 2, kTraceColour));
    pLastSample = at;
}

void traceableshape::changeTraceColor(Color colour) {
    for (const auto& piece : pKidLines.at(pRules->currentPath())) {
        if (const auto line = piece.as<Line>()) line->stroke = colour;
        if (const auto dot = piece.as<Shape>()) dot->fill = colour;
    }
}

// The rules count a piece for each move; the display draws a dot and, but for the first, a line to it.
void traceableshape::removePiecesAfter(std::size_t kept) {
    auto& pieces = pKidLines.at(pRules->currentPath());
    std::size_t moves = 0, index = 0;
    // With kept at 1 and the pieces dot, line, dot, line, dot, the second dot stops the loop at
    // index 2; the line before it lowers that to 1, and only the first dot stays.
    for (; index < pieces.size(); ++index)
        if (pieces[index].as<Shape>() && ++moves > kept) break;
    if (moves > kept) {
        // The line that leads to the first dot that goes, goes with it.
        if (index > 0 && pieces[index - 1].as<Line>()) --index;
        for (std::size_t i = index; i < pieces.size(); ++i) pieces[i]->removeSelf();
        pieces.resize(index);
    }
}

void traceableshape::onEditedPoint(Point at) {
    if (pEditedPaths.empty()) pEditedPaths.emplace_back();
    pEditedPaths.back().push_back(at);
    newCircle(pDisplayGroup, at, kEditedPointRadius, kTraceColour);
}

void traceableshape::onFinishEditing() {
    Json::Array paths;
    for (const TracePath& path : pEditedPaths) {
        Json::Array points;
        // The names x, y and paths are the ones readPaths looks up, and the points are already in
        // the shape's own coordinates.
        for (const Point point : path) points.push_back(Json(Json::Object{{"x", point.x}, {"y", point.y}}));
        if (!points.empty()) paths.push_back(std::move(points));
    }
    const Json record(Json::Object{{"id", pId}, {"mask", "mask" + pId + ".png"}, {"paths", std::move(paths)}});
    saveTable(record, pId + ".json");
    if (onEvent) onEvent({EventType::endediting});
}

}  // namespace frostfin::language
