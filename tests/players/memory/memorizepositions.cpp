// Memorise the positions: the child watches where each animal stands while the clock runs, remembers it, and drags
// each animal back there from the waiting line before pressing the check button.
#include "core/booksystem/sceneitems/games/memory/memorizepositions.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "drive/catalogue.h"
#include "players/verdict.h"

namespace frostfin {
namespace {

using memory::memorizepositions;

/// Where each animal's feet stood when it had grown to its full size, in content coordinates.
std::map<const Skeleton*, Point> watch(Child& child, memorizepositions& game) {
    std::map<const Skeleton*, Point> seen;
    child.waitFor(
        [&] {
            for (const auto& item : game.pItems) {
                const Ref<Skeleton>& figure = item.animal.figure;
                if (std::abs(figure->xScale) >= item.pFullScale * 0.99 && !seen.contains(&*figure))
                    seen[&*figure] = figure->parent()->localToContent(figure->position());
            }
            return !game.pShowing || child.isGameOver();
        },
        "the animals to go to the waiting line", 30s);
    return seen;
}

void placeAnimal(Child& child, const Ref<Skeleton>& figure, Point feet) {
    const Point grip = Child::centreOf(figure);
    const Point now = figure->parent()->localToContent(figure->position());
    child.drag(grip, feet + (grip - now));
    child.run(300ms);
}

void play(Child& child, memorizepositions& game) {
    bool mistakeMade = false;
    while (true) {
        child.waitFor([&] { return game.pShowing || game.isInputOpen() || child.isGameOver(); }, "a deal");
        if (child.isGameOver()) break;
        if (!game.pShowing) {
            // It came in after the animals had gone, and knows nothing: an empty board is checked, and shown again.
            pressCheck(child, game, "the check");
            child.waitFor([&] { return game.pShowing || child.isGameOver(); }, "the deal again");
            continue;
        }
        const std::map<const Skeleton*, Point> seen = watch(child, game);
        child.waitForTurn();
        if (!mistakeMade && game.pItems.size() > 2) {
            // It puts the first two the wrong way round, and is shown where they belonged.
            mistakeMade = true;
            child.makeMistake([&] {
                const Ref<Skeleton>& first = game.pItems[0].animal.figure;
                const Ref<Skeleton>& second = game.pItems[1].animal.figure;
                placeAnimal(child, first, seen.at(&*second));
                placeAnimal(child, second, seen.at(&*first));
                child.tap(game.pCheckButton->pDisplayGroup);
            });
            continue;
        }
        for (const auto& item : game.pItems) {
            const Ref<Skeleton>& figure = item.animal.figure;
            child.expect(seen.contains(&*figure), "every animal was seen on its place");
            placeAnimal(child, figure, seen.at(&*figure));
        }
        child.midPlay();
        pressCheck(child, game, "the check");
        child.waitFor([&] { return !game.pShowing || child.isGameOver(); }, "the end of the round", 10s);
    }
}

const Autoplayer autoplayer("memory.memorizepositions", play);

}  // namespace
}  // namespace frostfin
