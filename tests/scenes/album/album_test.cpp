/*
 * Drives the album scene as a child would, with taps on cards, arrows and the dimmed surround, and
 * reads the outcome from the scene manager, the user's data and the list of played sounds. The
 * fixture starts the app with a user who owns no cards; a test then sets coins or cards, enters
 * the album and taps. Cards given to the user directly show up at the next entry, since entering
 * builds the page anew. The first tests need no album scene and check the cards themselves,
 * language by language or frame by frame.
 */
#include "scenes/album/album.h"

#include "core/apptest.h"
#include "core/booksystem/bookmanager.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/backbutton.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/display/screen.h"
#include "engine/engine.h"
#include "scenes/launchgame.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using testing::Contains;
using testing::ElementsAre;

const std::string kAlbum = "scenes.album.album", kViewer = "scenes.album.cardpopup";
const std::string kBath = "specialgames.bathtime.bathtime";
// Where a front at full size shows its habitat, round its origin.
constexpr Rect kPicture = Rect::around({-3, -48}, {357, 292});

// Looks at direct children alone and keeps their order, which the tests rely on when they pick a
// text or skeleton by its index.
template <class T>
std::vector<Ref<T>> childrenOf(const Ref<Group>& group) {
    std::vector<Ref<T>> found;
    for (const auto& child : group->children())
        if (const Ref<T> match = child.as<T>()) found.push_back(match);
    return found;
}

// If the union with the inner rectangle leaves the outer one unchanged, nothing sticks out. Shared
// edges count as inside, and the comparison has no tolerance.
bool encloses(const Rect& outer, const Rect& inner) {
    return outer.united(inner) == outer;
}

/// The mean of red, green and blue over a part of the screen, as it is shown now.
double brightnessOf(const Rect& region) {
    const Ref<Image> shot = captureRegion(region);
    const Color mean = meanColourIn(pixelsShown(shot), Rect::at({}, {1, 1})).value();
    // The mean has been taken by now, so the shot can go; one left behind would pile up with each
    // reading.
    shot->removeSelf();
    return (mean.r + mean.g + mean.b) / 3;
}

class AlbumTest : public AppTest {
protected:
    void SetUp() override {
        // The blanks stand in for scenes that the tests travel to, so that arriving there runs no
        // real game.
        useBlankScenes({"elsewhere", kBath});
        startWithoutCards();
    }

    // Also called a second time by a test that changes the platform and needs the app to start
    // under it. The clearing follows the start because the current user is known only then.
    void startWithoutCards() {
        start();
        gUsersManager->pData.at(gUsersManager->getCurrentUserId()).cards.clear();
    }

    // Looked up at each call, because every entry makes a new page. The cast to a reference throws
    // if another scene is current.
    static album& page() { return dynamic_cast<album&>(*scenes().current()); }
    static std::vector<std::string> counters() {
        std::vector<std::string> texts;
        for (const auto& counter : page().pCounters) texts.push_back(counter.text->text());
        return texts;
    }
    static void setCoins(int coins) { gUsersManager->pData.at(gUsersManager->getCurrentUserId()).coins = coins; }

    void tapCard(const std::string& id) {
        const auto entry = std::ranges::find(page().pCards, id, [](auto& e) { return e.pXML.requiredAttribute("id"); });
        // Brings the card to 300 in the scrolled view: a card at y 1000 needs a scroll to -700.
        // The step after it lets the view move before the tap's position is worked out. The id has
        // to be among the page's cards.
        page().pScrollView->scrollTo(300 - entry->pCard->y);
        step();
        tap(entry->pCard->localToContent({}));
    }

    /// The card that the viewer reads aloud, its name and then its fact, after a press on an arrow.
    std::string turnPage(int direction) {
        tap(screen().centre() + Point{400.0 * direction, 0});
        // The fact of the card shown before may still be the last sound played, and would satisfy
        // the next wait at once. This pause gives the new card time to start its name.
        run(1600ms);
        EXPECT_TRUE(runUntil([this] { return playedSounds.back().ends_with("_fact.mp3"); }));
        // With the fact last in the list, the name is the one before it, and its file name without
        // the extension is the card's id.
        return std::filesystem::path(playedSounds.at(playedSounds.size() - 2)).stem();
    }
};

TEST_F(AlbumTest, EveryFrontHoldsItsTextsAndAnimalInEveryLanguage) {
    const Rect paper = Rect::around({-3, -5}, {387, 596});
    // The same 40 as the album's three counters add up to: 31, 3 and 6.
    ASSERT_EQ(albumhelper::catalogue().size(), 40u);
    for (const std::string& language : gConfig->getAvailableLanguages()) {
        _->setLanguage(language);
        for (const XmlNode& element : albumhelper::catalogue()) {
            const std::string id = element.requiredAttribute("id");
            SCOPED_TRACE(id + " in " + language);
            const auto card = albumhelper::createCard({}, element, {.back = false});
            const auto texts = childrenOf<Text>(card);
            ASSERT_EQ(texts.size(), 4u);
            for (const auto& text : texts) {
                EXPECT_TRUE(encloses(paper, text->contentBounds())) << text->text();
                // A text may be shrunk to fit its place, but not to 0.7 of its size or less.
                EXPECT_GT(text->xScale, 0.7) << text->text();
            }
            // The second text is the heading and the third begins below it; a heading that wraps
            // in a longer language would run into it.
            EXPECT_LT(texts[1]->contentBounds().bottom, texts[2]->contentBounds().top);
            EXPECT_TRUE(encloses(kPicture, childrenOf<Skeleton>(card).at(0)->contentBounds()));
            EXPECT_TRUE(files().exists(speechPath("books/common/speech/", id + ".mp3", language)));
            EXPECT_TRUE(files().exists("resource/album/" + element.requiredAttribute("habitat") + ".jpg"));
            // Removed at each turn, or the cards of every language would add up.
            card->removeSelf();
        }
    }
}

// The viewer shows the animal moving; through its whole loop it stays on its picture, clear of the texts.
TEST_F(AlbumTest, EveryAnimalStaysOnItsPictureAsItMoves) {
    for (const XmlNode& element : albumhelper::catalogue()) {
        const auto card = albumhelper::createCard(stage(), element, {.back = false});
        const Ref<Skeleton> animal = childrenOf<Skeleton>(card).at(0);
        // The duration is in seconds, so 2.5 becomes 2500 ms. Without an idle animation the loop
        // is zero long and a single frame is looked at.
        const Millis loop{static_cast<int>(1000 * animal->getAnimationDuration("idle").value_or(0))};
        Rect seen = animal->contentBounds();
        // The union keeps the furthest reach of every frame, so one frame outside the picture is
        // enough to fail.
        for (const auto end = now() + loop; now() <= end; step()) seen = seen.united(animal->contentBounds());
        EXPECT_TRUE(encloses(kPicture, seen)) << element.requiredAttribute("id");
        card->removeSelf();
    }
}

TEST_F(AlbumTest, ACardsHeadingFollowsTheLanguageAtOnce) {
    // This first card is built in the starting language, so that a heading kept from it would show
    // up after the switch.
    albumhelper::getCardById({}, "oso", {.back = false});
    _->setLanguage("de");
    EXPECT_EQ(childrenOf<Text>(albumhelper::getCardById({}, "oso", {.back = false})).at(1)->text(), "Schon gewusst?");
}

TEST_F(AlbumTest, OnlyALargeFrontMovesAndOnlyAFullSizeOneCalls) {
    // 0.5 and 0.51 lie on either side of the limit for moving. The count of calls runs on through
    // the whole test, so the one scale that adds to it comes last.
    for (const auto& [scale, moves, calls] : {std::tuple{0.5, false, 0}, {0.51, true, 0}, {1, true, 1}}) {
        const auto card = albumhelper::getCardById({}, "vaca", {.back = false, .scale = scale});
        card->setPosition(screen().centre());
        tap(screen().centre());
        EXPECT_EQ(childrenOf<Skeleton>(card).at(0)->getCurrentAnimation().has_value(), moves) << scale;
        EXPECT_EQ(timesPlayed("animals/vaca"), calls) << scale;
        card->removeSelf();
    }
}

TEST_F(AlbumTest, AFaceDownCardAnswersByItsKind) {
    enter(kAlbum);
    EXPECT_THAT(counters(), ElementsAre("0 / 31", "0 / 3", "0 / 6"));
    tapCard("narval");
    tapCard("osopolar");
    EXPECT_EQ(timesPlayed("tapicecard"), 1);
    EXPECT_EQ(timesPlayed("tapfinalcard"), 1);

    tapCard("panda");
    settle();
    EXPECT_EQ(scenes().currentName(), kBath);
    EXPECT_EQ(gBookManager->pId, "asia");

    // Given only now, since the tap before had to find the panda face down.
    gUsersManager->addCardToCurrentUser("panda");
    enter(kAlbum);
    EXPECT_THAT(counters(), Contains("1 / 31")) << "the album is built anew";
    EXPECT_EQ(timesPlayed("albumintro"), 1);
    tapCard("oso");
    EXPECT_TRUE(runUntil([] { return scenes().currentName() == "core.booksystem.scenes.bookscene"; }));
    EXPECT_EQ(gBookManager->getCurrentSceneName(), "airhockey");
}

TEST_F(AlbumTest, TheGardenAndTheJigsawsOpenFromTheirCardsAndLeadBack) {
    enter(kAlbum);
    for (const auto& [card, book, scene] : {std::tuple{"cerdo", "europe", "specialgames.gardengrowing.gardengrowing"},
                                            {"cangrejo", "australia", "specialgames.jigsawpuzzles.choosejigsaw"}}) {
        tapCard(card);
        settle();
        EXPECT_EQ(scenes().currentName(), scene);
        EXPECT_EQ(gBookManager->pId, book);
        tap(gBackButton->pDisplayGroup->contentBounds().centre());
        run(1500ms);
        // Must hold before the next turn, whose tap looks for its card on the current page.
        ASSERT_EQ(scenes().currentName(), kAlbum);
    }
}

TEST_F(AlbumTest, AGameThatDoesNotExistStartsNothing) {
    enter(kAlbum);
    launchGame({"asia", "nogame"});
    launchGame({"asia", "nogame", "specialgames.nogame"});
    // Time for a change of scene that starts late to show itself.
    run(1s);
    EXPECT_EQ(scenes().currentName(), kAlbum);
}

TEST_F(AlbumTest, AnExtraCardCostsThreeHundredCoins) {
    // One coin short of the price; the 300 set later match it exactly and leave 0.
    setCoins(299);
    enter(kAlbum);
    tapCard("pulpo");
    EXPECT_FALSE(gUsersManager->userHasCard("pulpo"));

    setCoins(300);
    tapCard("pulpo");
    EXPECT_TRUE(gUsersManager->userHasCard("pulpo"));
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), 0);
    // This card would answer with the sound counted below if the page took the tap.
    tapCard("osopolar");
    EXPECT_EQ(timesPlayed("tapfinalcard"), 0) << "taps wait for the show";

    // The padlock's show is still running here, and the viewer opens within the next 1.5 seconds.
    run(4300ms);
    EXPECT_FALSE(scenes().overlay());
    run(1500ms);
    EXPECT_EQ(scenes().overlayName(), kViewer);
    EXPECT_THAT(counters(), Contains("1 / 31"));
    // With a single card owned, the next one is the same card again.
    EXPECT_EQ(turnPage(+1), "pulpo");

    tap({40, 400});
    run(1s);
    EXPECT_FALSE(scenes().overlay());
    tapCard("pulpo");
    EXPECT_EQ(scenes().overlayName(), kViewer);
}

TEST_F(AlbumTest, LeavingStopsThePadlocksShowButKeepsTheCard) {
    enter(kAlbum);
    tapCard("pollito");
    // Leaves in the middle of the show, before the chest's sound. The card was stored at the
    // purchase, so it stays although the show breaks off.
    run(2300ms);
    enter("elsewhere", {.effect = Effect::fade});
    run(5s);
    EXPECT_EQ(timesPlayed("chest_opening"), 0);
    EXPECT_FALSE(scenes().overlay());
    EXPECT_TRUE(gUsersManager->userHasCard("pollito"));
}

TEST_F(AlbumTest, AFreeUnlockStillAsksForTheBalanceAndRunsOnce) {
    const auto padlock = make<lock>({}, stage(), screen().centre(), 300);
    int done = 0;
    // The last argument makes the unlock free: 300 coins must be there but are not taken. The
    // second call opens the padlock, and the third, made while it opens, is turned away without
    // running its callback.
    const auto tryFree = [&] { return padlock->tryToUnlock([&] { ++done; }, true); };
    setCoins(250);
    EXPECT_EQ(tryFree(), lock::Answer::tooFewCoins);
    setCoins(300);
    EXPECT_EQ(tryFree(), lock::Answer::opening);
    EXPECT_EQ(tryFree(), lock::Answer::busy);
    run(5s);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(gUsersManager->getCurrentUserCoins(), 300);
}

// The viewer lies on the album as a card held up to the eye: what shows of the album is half as bright.
TEST_F(AlbumTest, TheViewerDimsTheAlbumUntilItsDimIsTouched) {
    gUsersManager->addCardToCurrentUser("alce");
    enter(kAlbum);
    tapCard("alce");
    run(1s);
    ASSERT_EQ(scenes().overlayName(), kViewer);
    // Beside the left arrow, where only the album lies beneath.
    const Rect beside = Rect::at({10, 150}, {150, 600});
    const double dimmed = brightnessOf(beside);

    tap(beside.centre());
    run(1s);
    EXPECT_FALSE(scenes().overlay());
    // Makes sure that both readings are of the same background, as their ratio would mean nothing
    // otherwise.
    EXPECT_EQ(page().pBackground->file(), "resource/album/forest.jpg");
    EXPECT_NEAR(dimmed / brightnessOf(beside), 0.5, 0.05);
}

TEST_F(AlbumTest, StoreEditionsGiveTheExtrasAwayAndTheViewerWraps) {
    // Set before the second start, so that the app comes up as that edition.
    settings.build.flags.pPlatform = "android";
    startWithoutCards();
    gUsersManager->addCardToCurrentUser("jaguar");
    enter(kAlbum);
    // One card was given by hand, yet four are counted: the extras arrive after the clearing.
    EXPECT_THAT(counters(), ElementsAre("3 / 31", "1 / 3", "0 / 6"));

    tapCard("jaguar");
    run(1s);
    EXPECT_EQ(turnPage(-1), "pulpo");
    // The background follows the card on view to its habitat.
    EXPECT_EQ(page().pBackground->file(), "resource/album/sea.jpg");
    EXPECT_EQ(turnPage(+1), "jaguar");
    EXPECT_EQ(page().pBackground->file(), "resource/album/jungle.jpg");
    EXPECT_EQ(turnPage(+1), "cocodrilo");
}

}  // namespace
}  // namespace frostfin
