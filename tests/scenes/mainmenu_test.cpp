/*
 * Plays the world map by taps and drags and checks what follows: the zoom, the music, the game
 * that starts, and the stories told as continents are cleared. One fixture lays out a resource
 * folder of its own, in which each continent lists small made-up games that open blank scenes; the
 * other runs the shipped icons on several screen shapes and measures their captions. Two globals
 * steer how the map opens and must be set before entering it: gConfig->pIsFirst, which asks for
 * the tutorial, and gLastZoomMapIcon, which names the continent to open zoomed in.
 */
#include "scenes/mainmenu.h"

#include <gmock/gmock.h>

#include "core/apptest.h"
#include "core/booksystem/bookmanager.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/backbutton.h"
#include "core/libs/wallet/wallet.h"
#include "core/usersmanagement/continents.h"
#include "core/usersmanagement/progressmanager.h"
#include "core/usersmanagement/usersmanager.h"
#include "engine/widgets/alert.h"
#include "scenes/launchgame.h"

namespace frostfin {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

const std::string kMap = "scenes.mainmenu";

/// The shipped map, with lists of icons of the test's own: each icon opens the blank scene "game.<id>".
class WorldMapTest : public AppTest {
protected:
    WorldMapTest() : AppTest({}, kTablet) {
        // Each of these three becomes a real folder whose entries are links to the built
        // resources. The two nested folders are not linked, as the loop makes them itself. Names
        // ending in "icons" are left out too: the lists are written there, and through a link they
        // would land in the built resources.
        for (const std::string part : {"", "resource/", "resource/worldmap/"}) {
            fs::create_directories(resources() / part);
            for (const auto& entry : fs::directory_iterator(fs::path(BUILT_RESOURCES) / part)) {
                const fs::path name = entry.path().filename();
                if (name != "resource" && name != "worldmap" && !name.string().ends_with("icons"))
                    fs::create_symlink(fs::absolute(entry), resources() / part / name);
            }
        }
        // Every continent needs a list before the map is entered. A test that wants other games
        // writes its own over it.
        for (const ContinentPlan& continent : kContinents) listIcons(continent.pId, {"only"});
        useBlankScenes({"game.only", "game.a", "game.b", "game.demo"});
    }

    fs::path resources() const { return folder.roots().resource; }

    // The game "demo" is marked as not ready, all others as ready. The book is the continent
    // unless another is named, which lets a test point an icon at a book that does not exist. Call
    // it before entering the map.
    void listIcons(const std::string& continent, const std::vector<std::string>& ids,
                   std::optional<std::string> book = {}) {
        std::string icons;
        for (const std::string& id : ids)
            icons += fmt::format(R"(<icon id="{0}" book="{1}" scene="game.{0}" ready="{2}">)"
                                 R"(<image width="130" height="130">asiaicon.png</image>)"
                                 R"(<text><translation lang="en">{0}</translation></text></icon>)",
                                 id, book.value_or(continent), id != "demo");
        folder.write("resource/" + iconsFolderOf(continent) + "icons.xml", "<layer>" + icons + "</layer>");
    }
    // Takes away the link alone; the recordings it leads to stay.
    void loseVoices() { fs::remove(resources() / "resource/worldmap/speech"); }

    void openMap() {
        start();
        // Between the start and the entry: the map would otherwise open with the tutorial and take
        // no taps.
        gConfig->pIsFirst = false;
        enter(kMap);
        run(1s);
    }
    void complete(const std::string& continent) {
        // The default list holds this one game, so completing it clears the whole continent.
        gProgressManager->completeGame(gUsersManager->getCurrentUserId(), continent, "only");
    }
    // The reference belongs to the map now on show. After a change of scene the continent has to
    // be looked up again.
    Continent& zoomTo(const std::string& id) {
        Continent& continent = *map().getWorldIconByName(id);
        tap(continent.pIcon->localToContent({}));
        run(1s);
        return continent;
    }
    // Returns as soon as the map takes input, or false once the limit has passed.
    bool reachesChildsTurn(Millis limit) {
        return runUntil([] { return map().takesInput(); }, limit);
    }

    static WorldMap& map() { return dynamic_cast<mainmenu&>(*scenes().current()).map(); }
    static bool isPolluted(const std::string& id) { return map().pPollution.pLayers.at(id)->isShown(); }
    static std::string playingOn(int channel) {
        return audio().isActive(channel) ? fs::path(fileOf(audio().soundOn(channel))).stem().string() : "";
    }
    // Joins what plays on both channels, so it equals a plain name only if one of them is silent:
    // in the midst of a change from one piece to the other it would read "menueurope".
    static std::string music() { return playingOn(Jukebox::kFirstChannel) + playingOn(Jukebox::kSecondChannel); }
};

TEST_F(WorldMapTest, TheOnlyIconOfAListStartsItsGameAndTheMapReopensThere) {
    openMap();
    EXPECT_EQ(music(), "menu");
    const Continent& europe = zoomTo("europe");
    ASSERT_EQ(europe.pGameIcons.size(), 1u);
    tap(europe.pGameIcons[0]->localToContent({}));
    run(2s);
    EXPECT_EQ(scenes().currentName(), "game.only");
    EXPECT_EQ(gBookManager->pId, "europe");
    EXPECT_EQ(music(), "");
    EXPECT_TRUE(gBackButton->pDisplayGroup->isVisible);
    // The map is gone altogether, so the entry below has to build it and find its continent from
    // what was remembered.
    EXPECT_FALSE(scenes().find(kMap));

    playMainMusic("arcadetheme");
    // Proves that the game's music is running, without which its silence after the return would
    // show nothing.
    ASSERT_TRUE(audio().isPlaying(soundmanager::pMusicChannel));
    enter(kMap);
    run(1s);
    EXPECT_FALSE(audio().isActive(soundmanager::pMusicChannel));
    EXPECT_FALSE(gBackButton->pDisplayGroup->isVisible);
    EXPECT_EQ(music(), "europe");
    // Zoomed in on Europe with no tap: the map opens at the continent it was left from, whose own
    // icon is then hidden.
    EXPECT_EQ(map().pView->xScale, 1.5);
    EXPECT_FALSE(map().getWorldIconByName("europe")->pIcon->isShown());
}

TEST_F(WorldMapTest, OnlyTheLastReleasedIconStartsAndOneThatIsNotReadyStartsNothing) {
    listIcons("africa", {"a", "b", "demo"});
    openMap();
    const auto icons = zoomTo("africa").pGameIcons;
    tap(icons[0]->localToContent({}));
    // The later tap replaces the first, and its game is not ready, so neither starts and an alert
    // appears instead.
    tap(icons[2]->localToContent({}));
    run(2s);
    EXPECT_EQ(scenes().currentName(), kMap);
    // The alert is the frontmost thing on the stage. It is removed below so that the next taps
    // reach the icons.
    const auto alert = stage()->children().back().as<Alert>();
    ASSERT_TRUE(alert);
    alert->removeSelf();

    tap(icons[0]->localToContent({}));
    // The finger goes down on the second icon and is lifted elsewhere, still within 100 ms, and it
    // counts as the last release.
    drag(icons[1]->localToContent({}), {100, 400}, 100ms);
    run(2s);
    EXPECT_EQ(scenes().currentName(), "game.b");
    // Had the first icon opened its game on the way, that game would be the previous scene.
    EXPECT_EQ(scenes().previousName(), kMap);

    // A finger that a change of scene takes away from an icon starts nothing, or it would load its book under
    // the scene that is opening.
    enter(kMap);
    run(1s);
    // Pressed and not lifted, so that the change of scene is what ends the touch. A start from it
    // would leave "africa" as the loaded book.
    press(map().getWorldIconByName("africa")->pGameIcons[1]->localToContent({}));
    gBookManager->loadBook("europe");
    scenes().gotoScene("game.a");
    run(2s);
    EXPECT_EQ(gBookManager->pId, "europe");
}

// Entered all the same, the game would record its win under the book loaded before, on another continent.
TEST_F(WorldMapTest, AnIconWhoseBookFailsToLoadOpensNothingAndStoresNothing) {
    // The icon stands on Asia, but its book cannot be found.
    listIcons("asia", {"a"}, "nowhere");
    openMap();
    // A book that loads, so that the test can tell whether the failed one has displaced it.
    ASSERT_TRUE(gBookManager->loadBook("europe"));
    tap(zoomTo("asia").pGameIcons[0]->localToContent({}));
    run(2s);
    EXPECT_EQ(scenes().currentName(), kMap);
    EXPECT_EQ(gBookManager->pId, "europe");

    // The album and the unlock popup go the same way.
    EXPECT_FALSE(launchGame({"nowhere", "a", "game.a"}));
    run(2s);
    EXPECT_EQ(scenes().currentName(), kMap);
    for (const char* book : {"europe", "asia", "nowhere"})
        EXPECT_FALSE(gProgressManager->isGameCompleted(gUsersManager->getCurrentUserId(), book, "a")) << book;
    // The absent book is expected to be reported; a fault of any other kind fails the test.
    for (const Fault& fault : faults.take()) EXPECT_EQ(fault.kind, Fault::Kind::missingFile) << fault.message;
}

TEST_F(WorldMapTest, DraggingKeepsTheScreenCoveredAndOpensAContinentOnlyWhenZoomedIn) {
    openMap();
    // Pulls 700 to the right and 500 up, further than the map can follow, so its left and bottom
    // edges stop at those of the screen.
    drag({500, 600}, {1200, 100});
    EXPECT_NEAR(map().pView->contentBounds().left, 0, 0.01);
    EXPECT_NEAR(map().pView->contentBounds().bottom, 800, 0.01);
    EXPECT_FALSE(gLastZoomMapIcon);

    const Continent& africa = zoomTo("africa");
    // Moving the map to the right brings in what lies to the west, so South America takes over
    // from Africa, along with its music.
    drag({400, 600}, {900, 500}, 1s);
    run(1s);
    EXPECT_FALSE(africa.isActive());
    EXPECT_EQ(gLastZoomMapIcon, "southam");
    EXPECT_EQ(music(), "southam");

    // The magnifier leads back to the whole map and clears the remembered continent.
    tap(scenelayer::findLiveItem("magnifier")->pDisplayGroup->localToContent({}));
    run(2s);
    EXPECT_FALSE(gLastZoomMapIcon);
    EXPECT_FALSE(map().getWorldIconByName("southam")->isActive());
    EXPECT_EQ(music(), "menu");
}

// At this size Africa's zoom would put Asia's icon under the options button, which would take the taps meant for it.
TEST_F(WorldMapTest, ANeighboursIconGivesWayToTheButtonsWhileTheMapIsZoomedIn) {
    openMap();
    const Continent& asia = *map().getWorldIconByName("asia");
    const Point options{1220, 60};
    zoomTo("africa");
    EXPECT_EQ(asia.pIcon->alpha, 0);
    for (const Continent& continent : map().pContinents) {
        // The open continent is left out, and an icon faded to nothing may lie under the button,
        // as there is nothing to see or aim at.
        const bool isShown = !continent.isActive() && continent.pIcon->alpha > 0;
        EXPECT_FALSE(isShown && continent.pIcon->contentBounds().touches(Rect::around(options, {113, 113})))
            << continent.pPlan.pId;
    }

    tap(scenelayer::findLiveItem("magnifier")->pDisplayGroup->localToContent({}));
    run(2s);
    EXPECT_EQ(asia.pIcon->alpha, 1);
}

TEST_F(WorldMapTest, TheMusicAskedForWhileTheOptionIsOffPlaysWhenItIsSwitchedOn) {
    openMap();
    // Opens the options and taps the music switch. It is a toggle, so the same call turns the
    // music off and later on again.
    const auto pressSwitch = [this] {
        tap({1220, 60});
        run(1s);
        tap({1220, 280});
        run(2s);
    };
    pressSwitch();
    // Asks for Asia's music while none may play; the request has to be kept for the switch below.
    zoomTo("asia");
    EXPECT_EQ(music(), "");
    pressSwitch();
    EXPECT_EQ(music(), "asia");
}

TEST_F(WorldMapTest, TheTutorialSpeaksEveryLineToItsEndWhateverElseEndsMeanwhile) {
    start();
    std::vector<std::string> heard;
    // Listening starts before the map is entered, so the first line is not missed. Only lines that
    // ran to their end on the voice channel are noted, so one cut short would be missing from the
    // list. "tutorial20" is kept as "20".
    owner.listen(gSoundManager->soundManager, [&](const SoundManagerEvent& end) {
        if (end.channel == soundmanager::pVoiceOffChannel && end.completed)
            heard.push_back(fs::path(fileOf(end.handler)).stem().string().substr(std::strlen("tutorial")));
    });
    enter(kMap);
    gSoundManager->preload("blip", "resource/common/sound/tap.mp3", Directory::resource);
    // A short sound ends every second on another channel. A tutorial that took any ending for that
    // of its own line would move on too early.
    owner.every(1s, [] { gSoundManager->playMusic("blip", 0); });
    run(2s);
    EXPECT_FALSE(map().pView->isShown());
    EXPECT_FALSE(gWallet->pScoreBar->isVisible);

    ASSERT_TRUE(reachesChildsTurn(75s));
    EXPECT_THAT(heard, ElementsAre("00", "20", "30", "31", "32", "50", "60", "61", "62", "63", "80"));
    EXPECT_TRUE(gWallet->pScoreBar->isVisible);
    // All six continents are polluted: 6 / 15 is 0.4.
    EXPECT_NEAR(map().pPollution.pTint->alpha, 0.4, 1e-9);
    for (const ContinentPlan& continent : kContinents) EXPECT_TRUE(isPolluted(continent.pId)) << continent.pId;

    // The tutorial is told once; a second entry gives the child the turn straight away.
    enter(kMap);
    EXPECT_TRUE(map().takesInput());
}

TEST_F(WorldMapTest, TheStoriesEndWithoutTheirVoices) {
    // Before the start, so that no voice is found at any point. The stories must then go on
    // without waiting for a line to end, and the limits are far shorter than with voices.
    loseVoices();
    start();
    enter(kMap);
    EXPECT_TRUE(reachesChildsTurn(15s));
    EXPECT_EQ(map().pView->alpha, 1);

    for (const ContinentPlan& continent : kContinents) {
        complete(continent.pId);
        enter(kMap);
        EXPECT_TRUE(reachesChildsTurn(3s));
    }
    // One card for each continent and the final card on top.
    EXPECT_EQ(gUsersManager->getCurrentUserCards().size(), kContinents.size() + 1);
    for (const Fault& fault : faults.take()) EXPECT_EQ(fault.kind, Fault::Kind::missingFile) << fault.message;
}

TEST_F(WorldMapTest, EachClearedContinentCoolsTheWorldAndTheSixthEndsTheStory) {
    openMap();
    int polluted = 6;
    for (const auto& [continent, card] : kContinentCards) {
        SCOPED_TRACE(continent);
        complete(continent);
        // As if the child came back from a game on this continent.
        gLastZoomMapIcon = continent;
        enter(kMap);
        // On entry the continent still shows its pollution and input is closed, though the win is
        // already stored: the story clears it before the child's eyes.
        EXPECT_TRUE(isPolluted(continent));
        EXPECT_FALSE(map().takesInput());
        ASSERT_TRUE(reachesChildsTurn(40s));
        run(1s);

        --polluted;
        EXPECT_FALSE(isPolluted(continent));
        EXPECT_TRUE(gUsersManager->userHasCard(card));
        // After the first continent five are left, which gives a tint of 5 / 15 and a bar of 5 /
        // 12 + 0.5, about 0.92. After the sixth the tint is 0 and the bar stands at half.
        EXPECT_NEAR(map().pPollution.pTint->alpha, polluted / 15.0, 1e-9);
        EXPECT_NEAR(map().pThermometer.pBar->yScale, polluted / 12.0 + 0.5, 1e-9);
        EXPECT_EQ(gUsersManager->userHasCard(kFinalCard), polluted == 0);
        // Compared with a truth value: no play while a continent is still polluted, exactly one
        // after the last.
        EXPECT_EQ(timesPlayed("endmessage"), polluted == 0);
        EXPECT_EQ(music(), polluted == 0 ? "" : "menu");
    }
    // With everything cleared and told, the map opens without a story.
    enter(kMap);
    EXPECT_TRUE(map().takesInput());
}

/// The map with its shipped icons, on each of the screen shapes that differ most.
class ShippedWorldMapTest : public AppTest, public testing::WithParamInterface<platform::PixelSize> {
protected:
    ShippedWorldMapTest() : AppTest(GetParam()) {}

    using Named = std::vector<std::pair<std::string, Rect>>;

    /// On the screen, once the map has zoomed to the continent: what no caption of its games may meet.
    static Named iconsAndButtons(const WorldMap& map, const Continent& open) {
        // Each rectangle goes with a name, and a game's picture goes under the game's own id, by
        // which a caption is later excused from meeting its own icon. The open continent is told
        // apart by its address, so it must be an element of this map's list.
        Named icons;
        for (const Continent& continent : map.pContinents)
            if (&continent != &open && continent.pIcon->isShown())
                icons.emplace_back(continent.pPlan.pId, continent.pIcon->contentBounds());
        for (const auto& game : open.pGameIcons) {
            Rect drawn = game->children().front()->contentBounds();
            // The caption is left out of the icon's outline, as it is the thing measured against
            // the others.
            for (const auto& part : game->children())
                if (part != game->pCaption) drawn = drawn.united(part->contentBounds());
            icons.emplace_back(game->pGame.id, drawn);
        }
        for (const char* button : {"magnifier", "albumbutton"})
            icons.emplace_back(button, scenelayer::findLiveItem(button)->pDisplayGroup->contentBounds());
        icons.emplace_back("the coins", gWallet->pScoreBar->contentBounds());
        // Worked out from its place: with a content width of 1280 and no correction the centre is
        // at 1220, where the other tests tap it.
        icons.emplace_back("the options",
                           Rect::around({screen().content.width - 60 - gWideScreenCorrection, 60}, {113, 113}));
        return icons;
    }
};

// Once zoomed in, a caption that met another icon or caption would hide a game's name or picture, one that shrank to
// fit would read smaller than its neighbours, and one right above another game's picture would read as its name.
// German and Russian have the longest.
TEST_P(ShippedWorldMapTest, EveryCaptionReadsAtOneSizeClearOfEveryOtherIconCaptionAndButton) {
    start();
    gConfig->pIsFirst = false;
    for (const std::string& language : gConfig->getAvailableLanguages()) {
        _->setLanguage(language);
        for (const ContinentPlan& plan : kContinents) {
            SCOPED_TRACE(std::string(plan.pId) + " in " + language);
            // Makes the map open already zoomed to the continent, without a tap.
            gLastZoomMapIcon = plan.pId;
            enter(kMap);
            run(1500ms);
            const WorldMap& map = dynamic_cast<mainmenu&>(*scenes().current()).map();
            // The plan's place in kContinents serves as the index, so both lists must have the
            // same order, and the loop must take the plan by reference: a copy would have an
            // address outside the array.
            const Continent& open = map.pContinents[&plan - kContinents.data()];
            const Named icons = iconsAndButtons(map, open);

            Named captions, titleRooms;
            std::optional<double> size;
            for (const auto& game : open.pGameIcons) {
                captions.emplace_back(game->pGame.id, game->pCaption->contentBounds());
                const Rect picture = game->children().front()->contentBounds();
                // The strip of 30 above the picture, where a neighbour's caption would pass for
                // this game's title.
                titleRooms.emplace_back(game->pGame.id,
                                        Rect{picture.left, picture.top - 30, picture.right, picture.top});
                const Ref<Text>& text = game->pCaption->mainText();
                // The size as seen: the font size times the horizontal scale up to the screen, so
                // 40 at a scale of 0.5 counts as 20. The first caption is compared with itself,
                // each later one with the one before.
                const double shown = text->options().fontSize * text->toContent().a;
                EXPECT_NEAR(shown, size.value_or(shown), 1e-9) << game->pCaption->text();
                size = shown;
            }
            for (std::size_t i = 0; i < captions.size(); ++i) {
                const auto& [id, caption] = captions[i];
                // Cutting the caption to the screen must change nothing, so no part of it lies
                // outside.
                EXPECT_EQ(caption.intersected(screen().area()), caption) << id << "'s caption is cut by the edge";
                for (const auto& [other, icon] : icons)
                    EXPECT_TRUE(other == id || !caption.touches(icon)) << id << "'s caption meets " << other;
                for (const auto& [other, room] : titleRooms)
                    EXPECT_TRUE(other == id || !caption.touches(room)) << id << "'s caption names " << other;
                // Starts after i, so each pair is compared once and no caption with itself.
                for (std::size_t j = i + 1; j < captions.size(); ++j)
                    EXPECT_FALSE(caption.touches(captions[j].second))
                        << id << "'s caption meets " << captions[j].first << "'s";
            }
        }
    }
}

// The shapes run from 4:3 to wider than 2:1. The names come out as "1280x800", since a test name
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Shapes, ShippedWorldMapTest,
                         testing::Values(platform::PixelSize{1280, 800}, platform::PixelSize{1625, 750},
                                         platform::PixelSize{2048, 1536}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.width, shape.param.height); });

}  // namespace
}  // namespace frostfin
