/*
 * Draws several paths over one another and runs a racer along each, the first arrival settling the
 * round. nextIteration() fills pMazes, then paintPath() draws each path and derives the waypoints
 * for its racer. A tap starts all the racers; moveToNextCell() chains one tween to the next and
 * ends in arrive(). Two flags steer the race: pAnimating bars a second pick, while the input gate,
 * left open during the run, tells arrive() whether another racer has been there already.
 */
#include "core/booksystem/sceneitems/games/direction/shortestpath.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/soundmanager.h"
#include "engine/display/shapes.h"

namespace frostfin::direction {
namespace {

const ItemRegistration<shortestpath> registration("direction.shortestpath");

constexpr Point kBoxCentre{666, 480};
constexpr double kWaitingAlpha = 0.7, kWaitingScale = 0.9;
constexpr Millis kArrival = 2000ms, kReplay = 2500ms, kWrongPause = 500ms;

// Adds the horizontal and the vertical part of the way: from (140, 40) to (240, 40) it gives 100 +
// 0 = 100.
double along(Point from, Point to) {
    return std::abs(to.x - from.x) + std::abs(to.y - from.y);
}

}  // namespace

Ref<Group> shortestpath::build(const ItemSource& source) {
    beforeBuild(source);
    const XmlNode& maze = pItemXML.required("maze");
    pPathColors = explode(maze.requiredAttribute("pathcolors"), ",");
    pCellSize = maze.requiredNumber("cellsize");
    const std::vector<XmlNode> racers = requiredList("objects", "object");
    pXMLObjects = Cycle<XmlNode>(racers);
    return pDisplayGroup;
}

void shortestpath::nextIteration() {
    beforeNextIteration();
    discard(pMazeRepresentation);
    pMazeRepresentation = make<MazePicture>(pGameGroup, Size{pCellSize, pCellSize});
    pAnimating = false;
    pMazes.clear();

    const XmlNode& puzzle = currentPuzzle();
    const int paths = static_cast<int>(puzzle.requiredNumber("numpaths"));
    const std::vector<std::string> colors = unsortTable(pPathColors);
    for (Maze& maze : drawRace(gridSizeOf(puzzle), paths, rng())) {
        const std::size_t i = pMazes.size();
        // Colours go by index, and a path beyond the end of the list gets kTransparent: with four
        // colours, that is the path of index 4.
        const Color color = i < colors.size() ? hex2rgb(colors[i]) : kTransparent;
        pMazes.push_back({std::move(maze), {}, {}, color});
    }
    // Painting waits until pMazes is complete, because paintPath() reads its size to place the end
    // dots and keeps a reference into it.
    for (std::size_t i = 0; i < pMazes.size(); ++i) paintPath(i);
    // Each path is drawn over the racers of those before it, so the racers are lifted once all the
    // paths are down.
    for (const Path& path : pMazes) path.pObject->toFront();
    const XmlNode& box = pItemXML.required("maze");
    pMazeRepresentation->fitInto(
        Rect::around(kBoxCentre, {box.requiredNumber("maxwidth"), box.requiredNumber("maxheight")}));
}

// Each path lies on a copy of the grid of its own, shifted a step right and down for each path before it, so that no
// two coincide; only the number of its cells sets how long it is.
void shortestpath::paintPath(std::size_t index) {
    Path& path = pMazes[index];
    const double shift = kOffsetUnit * static_cast<double>(index + 1), cell = pCellSize;
    const auto gridPoint = [&](Spot spot) {
        return Point{cell * (spot.pColumn - 1) + shift, cell * (spot.pRow - 1) + shift};
    };
    std::vector<std::pair<Point, Point>> lines;
    std::vector<Point> joints;

    const Spot start = path.maze.path().front();
    const Point startDot{0, cell * (start.pRow - 1) + shift};
    lines.emplace_back(startDot, gridPoint(start));
    for (const Spot spot : path.maze.path()) {
        // Looking only east and south draws a link between two cells once, from its left or upper
        // cell, whichever way the path runs through it.
        for (const Side side : {Side::east, Side::south}) {
            if (!path.maze.isOpen(spot, side) || !path.maze.size().contains(spot.neighbour(side))) continue;
            lines.emplace_back(gridPoint(spot), gridPoint(spot.neighbour(side)));
            joints.push_back(gridPoint(spot));
            joints.push_back(gridPoint(spot.neighbour(side)));
        }
    }
    const Spot exit = path.maze.exit();
    const Point beyond{cell * exit.pColumn + shift, gridPoint(exit).y};
    // The tail makes up for the shift. With three paths, the first is shifted by 40 and gets a
    // tail of 80, the last is shifted by 120 and gets none. Both add 120, so paths that leave from
    // the same column end in line, and the shift favours no racer.
    const Point endDot{beyond.x + kOffsetUnit * static_cast<double>(pMazes.size() - index - 1), beyond.y};
    lines.emplace_back(gridPoint(exit), beyond);
    lines.emplace_back(beyond, endDot);

    // The whole path's white edge goes down before its colour, so that it reads over the scenery, and where a later
    // path crosses it, that one plainly runs on top.
    const auto draw = [&](Color color, double edge) {
        for (const auto& [from, to] : lines) {
            const Ref<Line> drawn = newLine(pMazeRepresentation, from, to);
            drawn->stroke = color;
            // A line grows by the edge on both sides, a joint by one edge: 14 + 10 = 24 against 7
            // + 5 = 12. The joint thus stays at half the line's width in both passes and rounds
            // the corners.
            drawn->strokeWidth = kLineWidth + 2 * edge;
        }
        for (const Point joint : joints) newCircle(pMazeRepresentation, joint, kJointDot + edge, color);
    };
    draw(kWhite, kEdgeWidth);
    draw(path.color, 0);
    for (const Point end : {startDot, endDot}) {
        const Ref<Shape> dot = newCircle(pMazeRepresentation, end, kEndDot, path.color);
        dot->stroke = kWhite;
        dot->strokeWidth = kEdgeWidth;
    }

    path.pPathCoordinates = {startDot};
    for (std::size_t i = 1; i < path.maze.path().size(); ++i)
        path.pPathCoordinates.push_back(gridPoint(path.maze.path()[i]));
    path.pPathCoordinates.push_back(endDot);

    const XmlNode racer = pXMLObjects.next();
    path.pObject =
        newPicture(racer.text(), {racer.requiredNumber("width"), racer.requiredNumber("height")}, pMazeRepresentation);
    // The racer waits one picture's width before the start dot, so waypoint 0 is a real stretch of
    // the run: 80 wide, with cells of 100, takes 240 ms.
    path.pObject->setPosition(startDot - Point{path.pObject->size.width, 0});
    onTap(path.pObject, [this, index] { onTapObject(index); });
}

void shortestpath::onTapObject(std::size_t picked) {
    if (pAnimating) return;
    gSoundManager->stopVoiceOff();
    // This flag alone bars further picks. Closing the input here instead would make arrive() turn
    // every racer away, and the round would never be settled.
    pAnimating = true;
    pPick = picked;
    for (std::size_t i = 0; i < pMazes.size(); ++i) {
        if (i != picked) tween(pMazes[i].pObject, {.scale = kWaitingScale, .alpha = kWaitingAlpha, .time = 200ms});
        moveToNextCell(i, 0);
    }
}

void shortestpath::moveToNextCell(std::size_t index, std::size_t waypoint) {
    Path& path = pMazes[index];
    if (waypoint == path.pPathCoordinates.size()) return arrive(index);
    const Point to = path.pPathCoordinates[waypoint];
    const double distance = along(path.pObject->position(), to);
    // A waypoint where the racer already stands is passed without a tween. Otherwise time follows
    // distance, which keeps the speed equal for all: 150 with cells of 100 takes 450 ms.
    if (distance == 0) return moveToNextCell(index, waypoint + 1);
    tween(path.pObject,
          {.x = to.x, .y = to.y, .time = kStepTime * (distance / pCellSize), .onComplete = [this, index, waypoint] {
               moveToNextCell(index, waypoint + 1);
           }});
}

void shortestpath::arrive(std::size_t index) {
    if (!isInputOpen()) return;  // another racer was there first
    closeInput();
    // This stops the other racers and also the winner's own fade, if that still runs. It has to
    // come before popIn(), whose effect on the racer it could otherwise cut short.
    cancelTransitions();
    const Ref<Image>& racer = pMazes[index].pObject;
    racer->alpha = 1;
    popIn(*this, racer, kTinyScale, kArrival);
    if (index == pPick) {
        goodAnswer();
        starBurst(pMazeRepresentation, racer->position());
        return;
    }
    badAnswer([this] { afterBadAnswer(); }, kWrongPause);
}

void shortestpath::cancelTransitions() {
    for (const Path& path : pMazes) cancelTweens(path.pObject);
}

// The round does not count: it is dealt again with new paths.
void shortestpath::afterBadAnswer() {
    // beforeNextIteration() will count the round again: in round 3 the counter drops to 2 and
    // returns to 3. The new paths come 3000 ms after the arrival, kWrongPause and then kReplay.
    --pIteration;
    pTimer = after(kReplay, [this] { nextIteration(); });
}

}  // namespace frostfin::direction
