// The race: the child follows each coloured path with its eyes from the racer's start dot, sees which is the
// shortest, and taps the racer that stands at its start.
#include "core/booksystem/sceneitems/games/direction/shortestpath.h"
#include "drive/catalogue.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

using direction::shortestpath;

/// How much of each colour's path is drawn, in the picture's units.
double drawnLength(const Ref<Group>& picture, Color color) {
    double length = 0;
    for (const auto& object : picture->children())
        if (const auto line = object.as<Line>(); line && line->stroke == color)
            if (const auto bounds = line->localBounds()) length += bounds->width() + bounds->height();
    return length;
}

/// The colour of the dot just ahead of the racer, where its path starts.
std::optional<Color> startColor(const Ref<Group>& picture, const Ref<Image>& racer) {
    const Point ahead = racer->position() + Point{racer->size.width, 0};
    for (const auto& object : picture->children())
        if (const auto dot = object.as<Shape>(); dot && distance(dot->position(), ahead) < 1) return dot->fill;
    return {};
}

Ref<Image> racerOnShortest(Child& child, shortestpath& game, bool isShortest) {
    std::vector<std::pair<double, Ref<Image>>> racers;
    for (const auto& object : game.pMazeRepresentation->children())
        if (const auto racer = object.as<Image>()) {
            const auto color = startColor(game.pMazeRepresentation, racer);
            child.expect(color.has_value(), "every racer stands at the start of a path");
            racers.emplace_back(drawnLength(game.pMazeRepresentation, *color), racer);
        }
    child.expect(racers.size() >= 2, "there are racers to choose between");
    std::ranges::sort(racers, {}, &std::pair<double, Ref<Image>>::first);
    return isShortest ? racers.front().second : racers.back().second;
}

void play(Child& child, shortestpath& game) {
    child.waitForTurn();
    child.makeMistake([&] { child.tap(racerOnShortest(child, game, false)); });
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitFor([&] { return child.isGameOver() || (!game.pAnimating && !game.pGameFinished); }, "a new race");
        child.expect(game.pIteration == round && !child.isGameOver(), "only the right racer ends a round");
        child.tap(racerOnShortest(child, game, true));
        if (round == 2) {
            child.run(1200ms);  // the racers on their way
            child.midPlay();
        }
        child.waitFor([&] { return game.pIteration > round || child.isGameOver(); }, "the race's end", 30s);
    }
}

const Autoplayer autoplayer("direction.shortestpath", play);

}  // namespace
}  // namespace frostfin
