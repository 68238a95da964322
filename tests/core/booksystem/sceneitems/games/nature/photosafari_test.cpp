#include "core/booksystem/sceneitems/games/nature/photosafari.h"

#include "core/gametest.h"
#include "drive/catalogue.h"
#include "engine/input/input.h"
#include "engine/skeleton/figure.h"

namespace frostfin {
namespace {

using nature::photosafari;

struct PhotoSafari : GameTest {
    PhotoSafari() : game((open("africa/photosafari"), child.game<photosafari>())) {}

    std::string wanted() const { return game.pAnimalsXML[game.pIndex]; }

    /// Every place that is held is held by an animal that is out, and every animal out holds its own place.
    void expectPlacesMatchTheAnimals() const {
        for (std::size_t layer = 0; layer < game.pLayers.size(); ++layer)
            for (std::size_t place = 0; place < game.pLayers[layer].pHiddingPlaces.size(); ++place) {
                const int holder = game.pLayers[layer].pHiddingPlaces[place].pAnimal;
                const auto out = std::ranges::find(game.pTrash, holder, &photosafari::ShownAnimal::serial);
                if (holder == 0) {
                    ASSERT_EQ(out, game.pTrash.end());
                    continue;
                }
                ASSERT_NE(out, game.pTrash.end()) << "a place is held by an animal that has gone";
                ASSERT_EQ(std::pair(out->layer, out->place), std::pair(layer, place));
                ASSERT_FALSE(out->animal.figure->isRemoved());
            }
    }

    photosafari& game;
};

// A wanted animal that the dictionary lacks, or that has no place of its kind, would give a round without end.
TEST_F(PhotoSafari, AnimalsThatCannotBeShownArePassedOverAndARestartClearsThePhotos) {
    const std::vector<std::string> unshowable{"UNICORN", "DOLPHIN"};
    game.pAnimalsXML.insert(game.pAnimalsXML.begin() + 2, unshowable.begin(), unshowable.end());
    std::vector<std::string> asked;
    game.pDisplayGroup->addEventListener("gameIterationOK", [&](const Event&) { asked.push_back(wanted()); });
    game.startGame();
    Autoplayer::of(game.pGameModule)(child);

    ASSERT_EQ(asked.size(), 5u);
    for (const std::string& key : unshowable) EXPECT_EQ(std::ranges::count(asked, key), 0);
    EXPECT_EQ(asked[2], game.pAnimalsXML[4]);
    EXPECT_EQ(game.pPolaroids.size(), 5u);

    const Ref<Group> first = game.pPolaroids.front().group;
    game.startGame();
    EXPECT_TRUE(game.pPolaroids.empty());
    EXPECT_TRUE(first->isRemoved());
}

// Animals that were out when a round or a play began are gone, and nothing they had under way frees a place later.
TEST_F(PhotoSafari, PlacesStayWithTheAnimalsThatHoldThemAcrossRestarts) {
    for (int restart = 0; restart < 12; ++restart) {
        for (int frame = 0; frame < 20 + 15 * (restart % 4); ++frame) {
            child.run(33ms);
            expectPlacesMatchTheAnimals();
        }
        game.startGame();
        expectPlacesMatchTheAnimals();
    }
}

// The tap reaches the animal that is seen where the finger is, not one behind whose frame merely covers the spot.
TEST_F(PhotoSafari, ATapBetweenAnAnimalsPartsIsNotItsTouch) {
    child.waitFor([&] { return !game.pTrash.empty(); }, "an animal");
    const Ref<Skeleton>& figure = game.pTrash.front().animal.figure;
    const Rect bounds = figure->contentBounds();
    const Point corner{bounds.left + 2, bounds.top + 2};  // a rounded figure leaves its frame's corners empty
    const auto hits = [&] {
        return std::ranges::any_of(input().objectsAt(corner),
                                   [&](const Ref<DisplayObject>& each) { return each == figure->getSkeleton(); });
    };
    EXPECT_FALSE(hits());
    figure->getSkeleton()->hitsOnlyWhereDrawn = false;
    EXPECT_TRUE(hits()) << "the spot lies within the figure's frame";
}

}  // namespace
}  // namespace frostfin
