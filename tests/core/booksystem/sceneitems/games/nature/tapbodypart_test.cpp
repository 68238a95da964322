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
    /// Where the pictures' description says that a part of the animal shown is drawn, carried by its bone.
    Point partOf(const std::string& animal, const std::string& part) {
        const Json& seen = (*drawn)[animal][part];
        EXPECT_TRUE(seen["at"].isArray()) << animal << " has no " << part;
        const Point pixel{seen["at"][0].number().value_or(0), seen["at"][1].number().value_or(0)};
        const Ref<Image>& picture = game().pBackground;
        const Point atRest =
            picture->toParent()(Point{pixel.x - picture->size.width / 2, pixel.y - picture->size.height / 2});
        const auto motion = game().pAnimal->boneMotion(seen["bone"].text().value_or(""));
        EXPECT_TRUE(motion) << animal << " has no bone for its " << part;
        return game().pFigure->localToContent(motion.value_or(Transform{})(atRest));
    }
    std::string asked() { return stemOf(*game().pAudioFile); }
    std::optional<Json> drawn = loadTable("books/australia/tapbodypart/parts.json");
    std::vector<std::string> events;
};

// Beside the animal nothing answers; another of its parts is wrong, and nothing answers while that is told; the
// part asked for wins the round.
TEST_F(TapBodyPartTest, OnlyTheAnimalAnswersAndOnlyItsNamedPartIsRight) {
    begin();
    const std::string animal = stemOf(game().pBackground->file());
    const std::string asked = this->asked();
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
    for (const Ref<Image>& piece : game().pTouchAreas) EXPECT_GT(piece->alpha, 0.5) << "the part found lights up";
    child.tap(partOf(animal, asked));
    child.run(500ms);
    EXPECT_EQ(events.size(), 2u) << "a found part is not won twice";
}

// As the animal idles, each lit piece of the part found keeps to its bone as the skeleton poses it, and so does the
// point where the description puts the part. Some part of the animals shown moves on the animal by a few pixels, or
// this shows nothing.
TEST_F(TapBodyPartTest, TheFoundPartGlowsWhereTheIdlingAnimalHasMovedIt) {
    begin();
    double farthest = 0;
    for (int round = 1; round <= game().pIterations && farthest < 3; ++round) {
        child.waitFor([&] { return game().pIteration == round; }, "the next animal");
        child.waitForTurn();
        const std::string animal = stemOf(game().pBackground->file()), part = asked();
        const Ref<Skeleton> skeleton = game().pAnimal;
        const Ref<Group> figure = game().pFigure;
        ASSERT_TRUE(skeleton) << animal;
        child.tap(partOf(animal, part));
        child.run(300ms);

        // Three points of each piece, in its bone's coordinates as the skeleton stands now, and on the screen.
        struct Mark {
            Ref<Image> piece;
            const Bone* bone;
            Point local, onBone, onFigure;
        };
        std::vector<Mark> marks;
        const auto toScreen = [&](const Bone& bone) { return skeleton->toContent() * bone.world; };
        for (const Ref<Image>& piece : game().pTouchAreas) {
            const std::string name = stemOf(piece->file()).substr(animal.size() + part.size() + 2);
            const Bone* bone = skeleton->findBone(name);
            ASSERT_TRUE(bone) << animal << " has no bone " << name;
            for (const Point local : {Point{}, Point{150, 0}, Point{0, 150}}) {
                const Point seen = piece->localToContent(local);
                marks.push_back({piece, bone, local, toScreen(*bone).inverse()(seen), figure->contentToLocal(seen)});
            }
        }
        const std::string bone = (*drawn)[animal][part]["bone"].text().value_or("");
        const Point describedOnBone = toScreen(*skeleton->findBone(bone)).inverse()(partOf(animal, part));

        for (int look = 0; look < 8; ++look) {
            child.run(230ms);
            for (const Mark& mark : marks) {
                const Point now = mark.piece->localToContent(mark.local);
                EXPECT_LT(distance(now, toScreen(*mark.bone)(mark.onBone)), 0.01) << animal << " " << part;
                // How far the skeleton, and not the breathing of the whole figure, has moved it.
                farthest = std::max(farthest, distance(figure->contentToLocal(now), mark.onFigure));
                EXPECT_GT(mark.piece->alpha, 0.5) << animal << " " << part;
            }
            EXPECT_LT(distance(partOf(animal, part), toScreen(*skeleton->findBone(bone))(describedOnBone)), 0.01);
        }
    }
    EXPECT_GT(farthest, 3) << "no part found moved";
}

// For every puzzle, the point that the description gives for its part lies on its animal and in the piece of the part
// that the description's bone bears.
TEST_F(TapBodyPartTest, EveryPartIsWhereItsPictureDrawsIt) {
    ASSERT_TRUE(drawn);
    open("australia/tapbodypart");
    const std::string folder = "books/australia/";
    // A mask has fewer pixels than what it shapes, and is stretched over it.
    const auto over = [&](std::optional<Mask> mask, Size size) {
        if (mask) mask->xScale = size.width / mask->texture->size().width;
        if (mask) mask->yScale = size.height / mask->texture->size().height;
        return mask;
    };
    const auto numbers = [](const XmlNode& node, const std::string& prefix) {
        return std::pair{Point{node.requiredNumber(prefix + "left"), node.requiredNumber(prefix + "top")},
                         Size{node.requiredNumber(prefix + "width"), node.requiredNumber(prefix + "height")}};
    };
    for (const XmlNode& puzzle : game().pItemXML.children("puzzles", "puzzle")) {
        const std::string animal = puzzle.requiredAttribute("animal");
        const std::string part = stemOf(puzzle.requiredAttribute("audiofile"));
        SCOPED_TRACE(animal + " " + part);
        const Json& seen = (*drawn)[animal][part];
        const auto [picture, side] = numbers(puzzle, "background");
        const Point local{seen["at"][0].number().value_or(0) - side.width / 2,
                          seen["at"][1].number().value_or(0) - side.height / 2};
        const auto shape = over(loadMask(folder + puzzle.requiredAttribute("backgroundmask")), side);
        ASSERT_TRUE(shape);
        EXPECT_TRUE(shape->shows(local));
        int bearing = 0;
        std::vector<std::pair<XmlNode, std::string>> pieces{{puzzle, "toucharea"}};
        for (const XmlNode& area : puzzle.children("area")) pieces.emplace_back(area, "");
        for (const auto& [area, prefix] : pieces) {
            if (area.attribute(prefix + "bone") != seen["bone"].text()) continue;
            ++bearing;
            const auto [place, size] = numbers(area, prefix);
            const auto mask = over(loadMask(folder + area.requiredAttribute("mask")), size);
            ASSERT_TRUE(mask);
            EXPECT_TRUE(mask->shows(picture + local - place));
        }
        EXPECT_EQ(bearing, 1);
    }
}

// In every language, the name of every part lies within the board, on two lines at most, and no word is broken.
class TapBodyPartWords : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    TapBodyPartWords() : GameTest({.language = GetParam()}) {}
};

TEST_P(TapBodyPartWords, EveryNameFitsItsBoard) {
    auto& game = start<tapbodypart>("australia/tapbodypart");
    const std::size_t puzzles = game.pItemXML.children("puzzles", "puzzle").size();
    game.pIterations = static_cast<int>(puzzles) + 1;
    for (std::size_t round = 0; round < puzzles; ++round) {
        if (round > 0) game.nextIteration();
        const Ref<Text>& text = game.pText->pMultiLineText;
        const Rect board = game.pPrompt->contentBounds(), written = text->contentBounds();
        SCOPED_TRACE(text->text());
        EXPECT_TRUE(board.contains({written.left, written.top}) && board.contains({written.right, written.bottom}));
        EXPECT_LE(written.height(), 2 * 1.5 * text->options().fontSize);
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TapBodyPartWords, testing::Values("en", "es", "pt", "it", "de", "ru"));

}  // namespace
}  // namespace frostfin::nature
