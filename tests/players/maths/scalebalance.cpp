// The scale balance as a child plays it: it counts each kind of fruit on the left pan, takes as many of each from
// the crate onto the right pan, takes off what does not belong there, and presses the check button.
#include "core/booksystem/sceneitems/games/maths/scalebalance.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "drive/catalogue.h"
#include "players/verdict.h"

namespace frostfin {
namespace {

using maths::scalebalance;

int countOf(const std::vector<Ref<Image>>& pictures, const std::string& file) {
    return std::ranges::count_if(pictures, [&](const Ref<Image>& picture) { return picture->file() == file; });
}

// Over the right pan, a third of the beam from its end.
Point rightPan(const scalebalance& game) {
    const Ref<Image> beam = game.pScalePicture;
    return beam->localToContent({beam->width() / 3, -beam->height() / 2});
}

// The pan holds four: while there is room, one fruit too many; otherwise one too few. Returns the side that goes down.
double misweigh(Child& child, scalebalance& game) {
    constexpr std::size_t kPanRoom = 4;
    const bool overload = game.pLeftObjects.size() < kPanRoom;
    int leftOut = overload ? 0 : 1;
    if (overload) {
        child.drag(Child::centreOf(game.pCreators.front().image), rightPan(game));
        child.run(400ms);
    }
    for (const auto& creator : game.pCreators)
        for (int more = countOf(game.pLeftObjects, creator.image->file()); more > 0; --more) {
            if (leftOut > 0 && more == 1 && leftOut--) continue;
            child.drag(Child::centreOf(creator.image), rightPan(game));
            child.run(400ms);
        }
    pressCheck(child, game, "the balance to be judged");
    return overload ? scalebalance::kLean : -scalebalance::kLean;
}

void balance(Child& child, scalebalance& game) {
    for (const auto& creator : game.pCreators) {
        const std::string& file = creator.image->file();
        const int wanted = countOf(game.pLeftObjects, file);
        while (countOf(game.rightPan(), file) > wanted) {
            const auto pan = game.rightPan();
            const auto extra = std::ranges::find_if(pan, [&](const Ref<Image>& copy) { return copy->file() == file; });
            child.drag(Child::centreOf(*extra), Child::centreOf(creator.image));
            child.run(400ms);
        }
        for (int more = wanted - countOf(game.rightPan(), file); more > 0; --more) {
            child.drag(Child::centreOf(creator.image), rightPan(game));
            child.run(400ms);
        }
    }
    pressCheck(child, game, "the balance to be judged");
}

void play(Child& child, scalebalance& game) {
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only a level beam ends a round");
        if (round == 1) {
            double heavier = 0;
            child.makeMistake([&] { heavier = misweigh(child, game); });
            child.waitForTurn();
            child.expect(game.pScale->rotation == heavier, "the heavier pan goes down");
        }
        if (round == 2) child.midPlay();
        balance(child, game);
        child.run(1s);
        child.expect(game.pGameFinished || child.isGameOver(), "the same fruit on both pans wins the round");
    }
}

const Autoplayer autoplayer("maths.scalebalance", play);

}  // namespace
}  // namespace frostfin
