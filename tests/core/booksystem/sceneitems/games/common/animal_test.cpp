#include "core/booksystem/sceneitems/games/common/animal.h"

#include "core/apptest.h"
#include "engine/display/screen.h"

namespace frostfin {
namespace {

namespace dictionary = syllabicdiccionary;

class Animals : public AppTest {
protected:
    Animals() { start(); }
};

// Drawn from the dictionary, the pig (whose entry is mirrored) and the horse face opposite ways, and both stand on
// their feet, upright, at the dictionary's size.
TEST_F(Animals, ADictionaryWordsAnimalStandsUprightOnItsFeetFacingAsTheDictionarySays) {
    dictionary::load();
    const Point feet{400, 700};
    for (const char* id : {"PIG", "HORSE"}) {
        const auto word = dictionary::getItem(id, {.language = dictionary::kBase});
        ASSERT_TRUE(word && word->spine) << id;
        const Animal animal = newAnimal(stage(), *word, {.feet = feet}).value();
        EXPECT_GT(animal.figure->yScale, 0) << id;
        EXPECT_EQ(animal.figure->xScale < 0, word->spine->xScale < 0) << id;
        EXPECT_NEAR(std::abs(animal.figure->xScale), std::abs(word->spine->xScale) * word->scalecorrection, 1e-9);
        const Rect bounds = animal.figure->contentBounds();
        EXPECT_NEAR(bounds.bottom, feet.y, 0.05 * bounds.height()) << id << " stands on its feet";
        EXPECT_GT(bounds.height(), 100) << id;
        EXPECT_LT(bounds.height(), 500) << id;
        EXPECT_TRUE(animal.figure->isShown());
    }
}

// A game reads its next animal ahead over a few frames; the animal then made shares what was read, and is not read
// again in the frame that shows it.
TEST_F(Animals, AnAnimalReadAheadIsTheOneThatIsMade) {
    const auto reading = readAnimalAhead("koala");
    ASSERT_TRUE(reading->finish());
    const long holders = reading->data().use_count();
    const Animal koala = newAnimal(stage(), "koala").value();
    EXPECT_EQ(reading->data().use_count(), holders + 1) << "the koala holds the data that was read";
}

TEST_F(Animals, ACardsAnimalIdlesFacesTheWayAskedAndCalls) {
    const Animal horse = newAnimal(stage(), "caballo", {.facing = Facing::right, .feet = screen().centre()}).value();
    EXPECT_LT(horse.figure->xScale, 0);
    EXPECT_GT(horse.figure->yScale, 0);
    const Rect before = horse.figure->contentBounds();
    run(700ms);
    EXPECT_NE(horse.figure->contentBounds(), before) << "it idles";
    ASSERT_TRUE(horse.voice);
    EXPECT_GT(horse.call(), 0);
    EXPECT_EQ(timesPlayed("animals/caballo.mp3"), 1);

    EXPECT_EQ(newAnimal(stage(), "nessie"), std::nullopt);
    faults.expect(Fault::Kind::missingFile, "nessie.json");
    EXPECT_EQ(newAnimal(stage(), dictionary::Traits{}), std::nullopt) << "a word that is no animal";
}

}  // namespace
}  // namespace frostfin
