#include "core/booksystem/sceneitems/games/nature/tapbodypart.h"

#include "core/gametest.h"
#include "engine/data/json.h"
#include "engine/display/image.h"

namespace frostfin::nature {
namespace {

class TapBodyPartTest : public GameTest {
protected:
    tapbodypart& game() { return child.game<tapbodypart>(); }
    void begin() {
        open("australia/tapbodypart");
        child.run(1500ms);
        child.tap(game().pPlayButton);
        child.waitForTurn();
        for (const char* name : {"gameIterationOK", "gameKO"})
            game().pDisplayGroup->addEventListener(name, [this](const Event& event) { events.push_back(event.name); });
    }
    std::string stemOf(const std::string& file) {
        const auto slash = file.find_last_of('/') + 1;
        return file.substr(slash, file.find_last_of('.') - slash);
    }
    /// On screen, a point of the picture given in its pixels.
    Point onPicture(Point pixel) {
        const Ref<Image>& picture = game().pBackground;
        return picture->localToContent({pixel.x - picture->size.width / 2, pixel.y - picture->size.height / 2});
    }
    /// Where the pictures' description says that a part of the animal shown is drawn.
    Point partOf(const std::string& animal, const std::string& part) {
        const Json& point = (*drawn)[animal][part];
        EXPECT_TRUE(point.isArray()) << animal << " has no " << part;
        return onPicture({point[0].number().value_or(0), point[1].number().value_or(0)});
    }
    std::optional<Json> drawn = loadTable("books/australia/tapbodypart/parts.json");
    std::vector<std::string> events;
};

// Beside the animal nothing answers; another of its parts is wrong, and nothing answers while that is told; the
// part asked for wins the round.
TEST_F(TapBodyPartTest, OnlyTheAnimalAnswersAndOnlyItsNamedPartIsRight) {
    begin();
    const std::string animal = stemOf(game().pBackground->file());
    const std::string asked = stemOf(game().pTouchArea->file()).substr(animal.size() + 1);
    std::string other;
    for (const auto& [part, point] : (*drawn)[animal].members())
        if (part != asked) other = part;
    ASSERT_FALSE(other.empty());

    child.tap(onPicture({8, 8}));
    child.run(500ms);
    EXPECT_TRUE(events.empty());

    child.tap(partOf(animal, other));
    child.run(500ms);
    child.tap(partOf(animal, asked));
    child.run(500ms);
    EXPECT_EQ(events, std::vector<std::string>{"gameKO"});

    child.waitForTurn();
    child.tap(partOf(animal, asked));
    child.run(500ms);
    EXPECT_EQ(events, (std::vector<std::string>{"gameKO", "gameIterationOK"}));
    EXPECT_GT(game().pTouchArea->alpha, 0.5) << "the part found lights up";
    child.tap(partOf(animal, asked));
    child.run(500ms);
    EXPECT_EQ(events.size(), 2u) << "a found part is not won twice";
}

// Every part's mask lies on its animal, and the point that the description gives is inside the mask.
TEST_F(TapBodyPartTest, EveryPartIsWhereItsPictureDrawsIt) {
    ASSERT_TRUE(drawn);
    for (const auto& [animal, parts] : drawn->members()) {
        const std::string folder = "books/australia/tapbodypart/";
        const auto picture = readImageSize(folder + animal + ".png");
        ASSERT_TRUE(picture) << animal;
        // A mask has fewer pixels than its picture, and is stretched over it.
        const auto over = [&](std::optional<Mask> mask) {
            if (mask) mask->xScale = picture->width / mask->texture->size().width;
            if (mask) mask->yScale = picture->height / mask->texture->size().height;
            return mask;
        };
        const auto shape = over(loadMask(folder + animal + "_shape.png"));
        ASSERT_TRUE(shape) << animal;
        for (const auto& [part, point] : parts.members()) {
            const auto mask = over(loadMask(folder + animal + "_" + part + "_mask.png"));
            ASSERT_TRUE(mask) << animal << " " << part;
            const Size size = *picture;
            const Point local{point[0].number().value_or(0) - size.width / 2,
                              point[1].number().value_or(0) - size.height / 2};
            EXPECT_TRUE(mask->shows(local)) << animal << " " << part;
            EXPECT_TRUE(shape->shows(local)) << animal << " " << part;
        }
    }
}

}  // namespace
}  // namespace frostfin::nature
