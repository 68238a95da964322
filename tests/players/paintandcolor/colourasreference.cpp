// Colour by reference as a child plays it: it looks at the little coloured picture, or at the painted start of the
// pattern, and for each white area picks the palette colour that it sees there, then presses the check button.
#include "core/booksystem/sceneitems/games/paintandcolor/colourasreference.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "drive/catalogue.h"
#include "engine/render/polygon.h"
#include "players/verdict.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using paintandcolor::colourasreference;
using Area = colourasreference::Area;

/// Points well inside the area, deepest first: the finger lands on the first, and the eye looks at them all,
/// since the line art may cross an area with ink of its own.
std::vector<Point> insideOf(const Ref<Shape>& shape) {
    constexpr double kClearOfEdge = 8;
    const std::vector<Point>& outline = shape->outline();
    const Rect box = polygon::boundsOf(outline);
    std::vector<std::pair<double, Point>> found;
    for (double x = box.left; x <= box.right; x += box.width() / 24)
        for (double y = box.top; y <= box.bottom; y += box.height() / 24) {
            if (!polygon::contains(outline, {x, y})) continue;
            double depth = std::numeric_limits<double>::max();
            for (std::size_t i = 0; i < outline.size(); ++i)
                depth =
                    std::min(depth, polygon::distanceToSegment({x, y}, outline[i], outline[(i + 1) % outline.size()]));
            if (depth > kClearOfEdge) found.emplace_back(depth, shape->localToContent({x, y}));
        }
    std::ranges::sort(found, std::greater{}, &std::pair<double, Point>::first);
    std::vector<Point> points;
    for (const auto& [depth, point] : found) points.push_back(point);
    if (points.empty()) points.push_back(shape->localToContent(box.centre()));
    return points;
}

Point middleOf(const Ref<Shape>& shape) {
    return insideOf(shape).front();
}

/// What is shown at a point of the screen that lies on the object.
struct Look {
    explicit Look(const Ref<DisplayObject>& object) : bounds(object->contentBounds()), pixels(pixelsSeen(object)) {}
    Color at(Point point) const {
        const int x = std::clamp(int((point.x - bounds.left) / bounds.width() * pixels.width), 0, pixels.width - 1);
        const int y = std::clamp(int((point.y - bounds.top) / bounds.height() * pixels.height), 0, pixels.height - 1);
        return colourOf(pixels.at(x, y));
    }
    Rect bounds;
    Bitmap pixels;
};

bool isWhite(Color colour) {
    return colourDifference(colour, kWhite) < 0.1;
}

bool isInk(Color colour) {
    return colour.r + colour.g + colour.b < 1.2;
}

/// The palette button whose colour looks most like the one seen.
const Palette::Button& buttonLike(const colourasreference& game, Color seen) {
    return *std::ranges::min_element(game.pPalette->buttons(), {},
                                     [&](const Palette::Button& b) { return colourDifference(b.color, seen); });
}

/// The palette id that most of the area looks like; absent where it looks white.
std::optional<int> colourSeen(const colourasreference& game, const Look& look, const Ref<Shape>& shape,
                              const std::function<Point(Point)>& toLook) {
    std::map<int, int> votes;  // 0 for white
    for (const Point point : insideOf(shape)) {
        const Color seen = look.at(toLook(point));
        if (!isInk(seen)) ++votes[isWhite(seen) ? 0 : buttonLike(game, seen).pId];
    }
    if (votes.empty()) throw Failure("an area shows nothing but ink");
    const int id = std::ranges::max_element(votes, {}, &std::pair<const int, int>::second)->first;
    return id == 0 ? std::nullopt : std::optional(id);
}

/// The colour that each area should take, as seen on the screen; absent for the areas already painted.
std::vector<std::optional<int>> readColours(const colourasreference& game) {
    std::vector<std::optional<int>> wanted;
    if (game.pReference) {
        // The little picture is the drawing made smaller: a point keeps its place within the line art's box.
        const Look reference(game.pReference);
        const Rect drawing = game.pVectorBgRef->contentBounds();
        const auto toReference = [&](Point point) {
            const Point place{(point.x - drawing.left) / drawing.width(), (point.y - drawing.top) / drawing.height()};
            return Point{reference.bounds.left + place.x * reference.bounds.width(),
                         reference.bounds.top + place.y * reference.bounds.height()};
        };
        for (const Area& area : game.pAreas) wanted.push_back(colourSeen(game, reference, area.shape, toReference));
        return wanted;
    }
    // A pattern: the areas painted at the start show one turn of it, and the rest repeat that turn.
    const Look drawing(game.pVectorBg);
    std::vector<int> turn;
    for (const Area& area : game.pAreas) {
        const auto seen = colourSeen(game, drawing, area.shape, [](Point point) { return point; });
        if (!seen) break;
        turn.push_back(*seen);
    }
    if (turn.empty()) throw Failure("the pattern shows no start");
    for (std::size_t i = 0; i < game.pAreas.size(); ++i)
        wanted.push_back(i < turn.size() ? std::nullopt : std::optional(turn[i % turn.size()]));
    return wanted;
}

void paint(Child& child, colourasreference& game, std::size_t index, int colour) {
    const Palette::Button& button = game.pPalette->buttons().at(colour - 1);
    if (game.pPalette->selected().pId != colour) {
        child.tap(button.group);
        child.run(200ms);
        child.expect(game.pPalette->selected().pId == colour, "a touched colour is the one to paint with");
    }
    child.tap(middleOf(game.pAreas[index].shape));
    child.run(100ms);
}

void play(Child& child, colourasreference& game) {
    for (int round = 1; !child.isGameOver(); ++round) {
        child.waitForTurn();
        if (child.isGameOver()) break;
        const std::vector<std::optional<int>> wanted = readColours(game);
        const auto first = std::ranges::find_if(wanted, [](const auto& colour) { return colour.has_value(); });
        child.expect(first != wanted.end(), "there is something to paint");
        const std::size_t firstArea = first - wanted.begin();
        if (round == 1)
            child.makeMistake([&] {
                const int colours = static_cast<int>(game.pPalette->buttons().size());
                paint(child, game, firstArea, **first % colours + 1);
                pressCheck(child, game, "the drawing to be judged");
            });
        child.waitForTurn();
        for (std::size_t i = 0; i < wanted.size(); ++i) {
            if (!wanted[i]) continue;
            paint(child, game, i, *wanted[i]);
            if (i == firstArea && round == 2) child.midPlay();
        }
        pressCheck(child, game, "the drawing to be judged");
        child.expect(child.isGameOver() || game.pIteration == round, "a right drawing ends its round");
    }
}

const Autoplayer autoplayer("paintandcolor.colourasreference", play);

}  // namespace
}  // namespace frostfin
