#include "core/booksystem/sceneitems/games/arcade/mazechase.h"

#include <fstream>
#include <set>

#include "core/gametest.h"
#include "engine/render/bitmap.h"

namespace frostfin {
namespace {

using namespace arcade::chase;
using enum Way;
using arcade::mazechase;
using testing::ElementsAre;

TEST(MazeChaseRules, ThePictureShowsSandOnTheFreeCellsAlone) {
    std::ifstream file(std::filesystem::path(BUILT_RESOURCES) / "books/southam/mazechase/background.jpg");
    const Bitmap picture = decodeImage({std::istreambuf_iterator(file), {}}).value();
    for (int row = 1; row <= kRows; ++row)
        for (int column = 1; column <= kColumns; ++column) {
            const Point place = Point{71, 168} + Cell{row, column}.place();
            const Pixel pixel = picture.at(int(place.x), int(place.y));
            const bool isSand = pixel.r > 225 && pixel.g > 200 && pixel.b > 135 && pixel.b < 195;
            EXPECT_NE(isSand, isWall({row, column})) << row << ", " << column;
        }
    EXPECT_EQ(freeCells().size(), 132u);
}

TEST(MazeChaseRules, AnExcavatorTurnsBackOnlyBeforeAWallAndPrefersItsGoal) {
    EXPECT_THAT(allowedWays({4, 5}, right), ElementsAre(up, down, right));
    EXPECT_THAT(allowedWays({2, 2}, left), ElementsAre(down, right));

    Random random(1);
    const auto choices = [&](std::optional<Cell> goal) {
        std::set<Way> ways;
        for (int draw = 0; draw < 50; ++draw) ways.insert(chooseWay({4, 5}, {up, down, right}, goal, random));
        return ways;
    };
    EXPECT_THAT(choices(Cell{14, 18}), ElementsAre(down, right));
    EXPECT_THAT(choices(Cell{2, 2}), ElementsAre(up));
    EXPECT_THAT(choices(Cell{4, 2}), ElementsAre(up, down, right));
    EXPECT_THAT(choices({}), ElementsAre(up, down, right));
}

TEST(MazeChaseRules, ThePlayerFollowsThePushOrSlidesAlongTheWall) {
    const struct {
        Cell from;
        Point push;
        Way intention, expected;
    } cases[] = {
        {{4, 10}, {20, -60}, up, right},   {{4, 10}, {19, -60}, up, stopped}, {{4, 5}, {25, -60}, up, up},
        {{4, 5}, {25, -60}, right, right}, {{4, 5}, {0, -60}, left, stopped}, {{2, 2}, {-60, 25}, left, down},
    };
    for (const auto& [from, push, intention, expected] : cases)
        EXPECT_EQ(playerWay(from, push, intention), expected) << push.x << ", " << push.y;
}

TEST(MazeChaseRules, TheIntentionComesFromTheLatestMoves) {
    Gesture gesture({0, 0});
    gesture.moveTo({100, 0});
    for (int move = 1; move < 20; ++move) gesture.moveTo({100, -2.0 * move});
    EXPECT_EQ(gesture.intention(), right);
    gesture.moveTo({100, -40});
    EXPECT_EQ(gesture.intention(), up);
}

class MazeChase : public GameTest {
protected:
    MazeChase() {
        child.run(1300ms);
        child.tap(game.pPlayButton);
    }

    void awaitPlay() {
        child.waitFor([&] { return game.pPlayer.pActive; }, "the level");
    }

    mazechase& game = (open("southam/mazechase"), child.game<mazechase>());
};

TEST_F(MazeChase, AFingerPutDownDuringTheBannerSteersFromWhereItIs) {
    const Point finger = Child::centreOf(game.pControls) + Point{100, 0};
    child.press(finger);
    awaitPlay();
    child.moveTo(finger - Point{1, 0});
    child.step(2);
    EXPECT_EQ(game.getPlayerPosition(), (Cell{4, 10}));
    child.moveTo(finger - Point{50, 0});
    child.step();
    EXPECT_EQ(game.getPlayerPosition(), (Cell{4, 9}));
}

TEST_F(MazeChase, ACardLostToAnExcavatorIsBackInTheNextLevel) {
    awaitPlay();
    game.pPlayer.pInmortal = true;
    child.waitFor([&] { return game.pLevel == 2; }, "the hunters to clear the board", 10min);
    EXPECT_EQ(game.pNotSavedTrees.label->text(), "9");
    EXPECT_FALSE(isInPlay(game.pCard));
    awaitPlay();
    EXPECT_TRUE(isInPlay(game.pCard));
    EXPECT_EQ(game.pEnemies.size(), 1u);
}

TEST_F(MazeChase, ACatchFreezesTheExcavatorsAndTheRestartProtectsThePlayer) {
    awaitPlay();
    const Ref<enemy> first = game.pEnemies.front(), last = game.pEnemies.back();
    const Point berth = last->position();
    game.pPlayer.image->setPosition(first->position());
    child.run(1900ms);
    EXPECT_EQ(game.pLivesLeft, 3);
    EXPECT_EQ(first->pPosition, (Cell{9, 10}));

    awaitPlay();
    game.pPlayer.image->setPosition(berth);
    child.run(1200ms);
    EXPECT_EQ(game.pLivesLeft, 3);
    EXPECT_LE(distance(last->position(), Cell{8, 10}.place()), kCellSize) << "it set off once, and at once";
}

}  // namespace
}  // namespace frostfin
