// The four games in which the child picks a result among several offers.
#include "core/booksystem/sceneitems/games/maths/choosedoor.h"
#include "core/booksystem/sceneitems/games/maths/chooseoperationjigsaw.h"
#include "core/booksystem/sceneitems/games/maths/plumberaddition.h"
#include "core/booksystem/sceneitems/games/maths/tapflyingoperation.h"
#include "core/libs/canvas.h"
#include "drive/catalogue.h"
#include "engine/display/screen.h"
#include "players/maths/sums.h"

namespace frostfin {
namespace {

using namespace maths;

// Something to tap, and whether the child's own sum makes it the right answer.
struct Offer {
    Ref<DisplayObject> object;
    bool looksRight;
};

/// Taps a right offer in every round, and once a wrong one before it. `look` gives what can be tapped just now.
void chooseResults(Child& child, gameabstract& game, Millis untilOutcomeShows,
                   const std::function<std::vector<Offer>()>& look) {
    // Calls `look` afresh at each check, since what can be tapped may change while the child
    // waits. With several matches the last one is tapped, as the loop doesn't stop at the first.
    const auto tapOffer = [&](bool right) {
        Ref<DisplayObject> found;
        const auto isOffered = [&] {
            for (const Offer& offer : look())
                if (offer.looksRight == right) found = offer.object;
            return bool(found);
        };
        child.waitForTurn();
        child.waitFor(isOffered, right ? "the result" : "a wrong offer", 120s);
        child.tap(found);
    };

    // Comes before the loop, whose first check then also proves that the wrong tap left the game
    // in round 1.
    child.makeMistake([&] { tapOffer(false); });
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only a right answer ends a round");
        tapOffer(true);
        // Lets the outcome appear before midPlay; each game passes its own delay.
        child.run(untilOutcomeShows);
        if (round == 3) child.midPlay();
    }
}

void playDoors(Child& child, choosedoor& game) {
    chooseResults(child, game, 700ms, [&] {
        std::vector<Offer> offers;
        // The number is read, but the tap goes to the leaf of the same door.
        for (const auto& door : game.pButtons)
            offers.push_back({door.leaf, Sum(door.number->text()).value() == Sum(game.pStatement->text()).value()});
        return offers;
    });
}

void playPlumber(Child& child, plumberaddition& game) {
    chooseResults(child, game, 3800ms, [&] {
        std::vector<Offer> offers;
        // pTaps and pButtons run in parallel: the text of button i tells what tap i offers.
        for (std::size_t i = 0; i < game.pTaps.size(); ++i)
            offers.push_back(
                {game.pTaps[i], Sum(game.pButtons[i]->text()).value() == Sum(game.pStatement->text()).value()});
        return offers;
    });
}

// Matches part of the file name, so "piece" counts the "pieceb" pictures too.
int countPieces(const Ref<Group>& row, const std::string& kind) {
    return std::ranges::count_if(row->children(), [&](const Ref<DisplayObject>& piece) {
        return piece.as<Image>()->file().find(kind) != std::string::npos;
    });
}

void playJigsaw(Child& child, chooseoperationjigsaw& game) {
    chooseResults(child, game, 900ms, [&] {
        const Sum sum(game.pStatement->text());
        // The larger of the two is the full count of pieces: with sum.a 3 and a value of 5, or
        // sum.a 5 and a value of 3, it is 5. If sum.b is 2, the right row then has five pieces,
        // two of them "pieceb".
        const int whole = std::max(sum.a, sum.value());
        std::vector<Offer> offers;
        for (const auto& row : game.pButtons)
            offers.push_back(
                {row.group, countPieces(row.group, "piece") == whole && countPieces(row.group, "pieceb") == sum.b});
        return offers;
    });
}

/// Clear of the buttons, over the place rather than the bands that a near-square screen leaves round it, and where no
/// other object could take the tap: over the middle of it, or close to it.
bool isInEasyReach(const Ref<DisplayObject>& object, const tapflyingoperation& game) {
    constexpr double kClearOfButtons = 200, kMargin = 40;
    const Point centre = Child::centreOf(object);
    const Rect canvas = visibleCanvas();
    const Rect place = Rect::at(canvasOrigin() + Point{canvas.left, canvas.top}, canvas.size());
    // The side margin is measured from the screen's edges, the upper and lower one from what is
    // left after the cut to the place.
    const Rect reach = screen().area().inset(kClearOfButtons, 0).intersected(place).inset(0, 100);
    // A negative inset widens each other shown object by 40 units, so a neighbour whose edge is 30
    // units from the centre rules the tap out.
    return reach.contains(centre) && std::ranges::none_of(game.pFlyingObjects, [&](const auto& other) {
               return other != object && other->isShown() &&
                      other->contentBounds().inset(-kMargin, -kMargin).contains(centre);
           });
}

void playFlying(Child& child, tapflyingoperation& game) {
    // The list may be empty while nothing is within reach; tapOffer then keeps looking until a
    // fitting object flies in.
    chooseResults(child, game, 300ms, [&] {
        std::vector<Offer> offers;
        for (const auto& object : game.pFlyingObjects)
            if (isInEasyReach(object, game))
                offers.push_back({object, Sum(object->number->text()).value() == Sum(game.pOperation->text()).value()});
        return offers;
    });
}

const Autoplayer doors("maths.choosedoor", playDoors), plumber("maths.plumberaddition", playPlumber),
    jigsaw("maths.chooseoperationjigsaw", playJigsaw), flying("maths.tapflyingoperation", playFlying);

}  // namespace
}  // namespace frostfin
