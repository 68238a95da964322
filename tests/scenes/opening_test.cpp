/*
 * Plays the way into the app from splash to title to map with simulated taps and a controlled
 * clock, and checks which scene, item or service each step ends in. The fixture puts a recording
 * scene in place of the map, so runs can end there and music calls can be counted. Tests call
 * start() before enter(), and time passes only as they run it, so the given waits bracket when
 * something may happen. Shared state sits in the globals for language and sound and in the
 * headless services, which record opened addresses, mails and ratings.
 */
#include "core/apptest.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "core/booksystem/scenelayer.h"
#include "core/config.h"
#include "core/libs/navigationbuttons/chooselanguage.h"
#include "core/libs/navigationbuttons/optionsmenu.h"
#include "core/libs/tablehelper.h"
#include "scenes/makerlinks.h"

namespace frostfin {
namespace {

using testing::ElementsAre;

constexpr char kTitle[] = "scenes.licensesplash", kMap[] = "scenes.mainmenu";
// On the language chooser.
constexpr Point kEnglish{140, 270}, kGerman{1140, 270}, kRussian{640, 530};

// Keeps the order of the music calls, which the options menu test reads back by casting the
// current scene to this type.
struct QuietMap : Scene, MapMusic {
    void playMusic() override { calls.push_back("play"); }
    void stopMusic() override { calls.push_back("stop"); }
    std::vector<std::string> calls;
};

class OpeningTest : public AppTest {
protected:
    // The blank map comes first and QuietMap is registered under the same name after it; the cast
    // in the options menu test throws if the blank one is used.
    OpeningTest() {
        useBlankScenes({kMap});
        registerScene(kMap, []() -> std::shared_ptr<Scene> { return std::make_shared<QuietMap>(); });
    }

    // Dereferences the found item unchecked, so the id must belong to an item that is live in the
    // current scene; the same goes for textOf.
    static Ref<Group> item(const std::string& id) { return scenelayer::findLiveItem(id)->pDisplayGroup; }
    static std::string textOf(const std::string& id) { return scenelayer::findLiveItem(id).as<simpletext>()->text(); }
    void tapOn(const Ref<DisplayObject>& object) { tap(object->contentBounds().centre()); }
    // Waits for the name and for the end of the change, since a tap sent during the change could
    // miss the new scene.
    bool reaches(const std::string& scene) {
        return runUntil([&] { return scenes().currentName() == scene && !scenes().isChanging(); });
    }

    // The platform is set before start() and German is forced before the title is entered, because
    // readChallenge only knows the German number words.
    void openGate() {
        settings.build.flags.pPlatform = "android";
        start();
        gConfig->forceLanguage("de");
        enter(kTitle);
        tapOn(item("privacypolicy"));
        run(400ms);
    }
    void typeDigit(int digit) { tapOn(item("button" + std::to_string(digit))); }
    // Turns the words of the challenge back into digits by their place in the list: "drei" is at
    // index 2 and gives 3. A word outside the list would give 10, for which the gate has no digit
    // to type.
    static std::vector<int> readChallenge() {
        const std::vector<std::string> words{"eins", "zwei", "drei", "vier", "fünf", "sechs", "sieben", "acht", "neun"};
        std::vector<int> digits;
        for (const std::string& word : explode(textOf("textnumbers"), ", "))
            digits.push_back(std::ranges::find(words, word) - words.begin() + 1);
        return digits;
    }
};

TEST_F(OpeningTest, LeadsFromTheSplashOverTheTitleToTheMap) {
    start();
    enter("scenes.qfxsplash");
    // The two checks bracket the swap of the dragons: the second is still hidden at 1.4 s, and by
    // 3.4 s it has replaced the first.
    run(1400ms);
    EXPECT_FALSE(item("dragon2")->isShown());
    run(2000ms);
    EXPECT_TRUE(item("dragon2")->isShown() && !item("dragon1")->isShown());
    EXPECT_EQ(scenes().currentName(), "scenes.qfxsplash");

    ASSERT_TRUE(reaches(kTitle));
    EXPECT_FALSE(item("playbutton")->isShown());
    EXPECT_FALSE(item("privacypolicy")->isShown());
    // The play button was hidden on arrival, so it gets time to appear before the tap.
    run(1200ms);
    tapOn(item("playbutton"));
    ASSERT_TRUE(reaches(kMap));
    EXPECT_EQ(scenes().previousName(), "scenes.startloading");
}

TEST_F(OpeningTest, ANewLanguageRebuildsTheScreenThatAskedEvenAfterADoubleTap) {
    start();
    enter(kTitle);
    // Left over from before the change of language; the rebuilt title must have emptied it.
    gSoundInstructions = {"album"};
    tapOn(item("languagebutton"));
    run(1s);
    tap(kGerman);
    // Falls on the same spot with no time in between, so the change is already under way when it
    // arrives.
    tap(kGerman);
    run(2s);
    EXPECT_EQ(scenes().currentName(), kTitle);
    EXPECT_EQ(textOf("heading"), "Frag einen Erwachsenen");
    EXPECT_TRUE(gSoundInstructions.empty());

    // Opened directly and not by the title's button, the chooser leads on to the map instead of
    // back to the title.
    showLanguageChooser();
    run(1s);
    tap(kRussian);
    EXPECT_TRUE(reaches(kMap));
    EXPECT_EQ(gConfig->getVoiceLanguage(), "ru");
    // Starting again shows that the chosen language outlives the session.
    start();
    EXPECT_EQ(gConfig->getLanguage(), "ru");
}

TEST_F(OpeningTest, TheSameLanguageOrTheBackdropOnlyClosesTheChooser) {
    start();
    enter(kTitle);
    // The second point lies in the column of English and the row of Russian, where no language is
    // hit.
    for (const Point point : {kEnglish, Point{140, 530}}) {
        showLanguageChooser();
        run(1s);
        tap(point);
        run(1s);
        EXPECT_FALSE(scenes().overlay());
        EXPECT_EQ(scenes().currentName(), kTitle);
    }
}

TEST_F(OpeningTest, TheOptionsMenuSwitchesTheMusicAndFoldsByItself) {
    start();
    enter(kMap);
    optionsmenu menu({{"ratebutton"}, {"languagebutton"}, {"musicon"}});
    menu.pDisplayGroup->setPosition({1220, 60});
    const Point options{1220, 60}, music{1220, 280};

    tap(options);
    // Together the two waits make 5.5 s, so the menu has to fold between 4.9 s and then, with no
    // tap to ask for it.
    run(4900ms);
    EXPECT_FALSE(menu.pIsFolded);
    run(600ms);
    EXPECT_FALSE(menu.pButtons.back().group->isShown());

    tap(options);
    run(800ms);
    // Music begins switched on, so the first tap turns it off and the second on again, which gives
    // "stop" and then "play" below.
    for (const bool on : {false, true}) {
        tap(music);
        run(900ms);
        EXPECT_EQ(gConfig->getMusicOn(), on);
        EXPECT_FALSE(menu.pIsFolded);
    }
    EXPECT_THAT(dynamic_cast<QuietMap&>(*scenes().current()).calls, ElementsAre("stop", "play"));

    // Caught while it folds away.
    ASSERT_TRUE(runUntil([&] { return menu.pIsFolded; }, 200ms));
    // The flag is already set while the button can still be hit; this tap must not keep the menu
    // from finishing its fold.
    tapOn(menu.pButtons.back().group);
    run(1500ms);
    EXPECT_FALSE(menu.pButtons.back().group->isShown());
}

TEST_F(OpeningTest, OnlyFourRightDigitsPassTheGate) {
    openGate();
    std::vector<int> digits = readChallenge();
    ASSERT_EQ(digits.size(), 4u);
    // All four right digits are typed in order, but with a wrong one before the third: 4 becomes
    // 5, and 9 wraps round to 1. A gate that merely skipped wrong digits would open here.
    for (const int digit : {digits[0], digits[1], digits[2] % 9 + 1, digits[2], digits[3]}) typeDigit(digit);
    EXPECT_EQ(timesLogged("returning"), 2);
    run(500ms);
    EXPECT_EQ(textOf("number1"), "");

    tapOn(item("closebutton"));
    EXPECT_FALSE(item("textnumbers")->isShown());
    EXPECT_TRUE(headless.services.openedUrls.empty());

    tapOn(item("privacypolicy"));
    run(400ms);
    // The challenge is read afresh, as the digits of the first round need not hold after
    // reopening. The range is evaluated once, before the first digit is typed.
    for (const int digit : readChallenge()) typeDigit(digit);
    EXPECT_THAT(headless.services.openedUrls, ElementsAre(kPrivacyPolicy));
    run(1100ms);
    EXPECT_FALSE(item("textnumbers")->isShown());
}

TEST_F(OpeningTest, TheParentsAreaLinksToTheMakerAndGivesTheLanguageBack) {
    settings.build.flags.pPlatform = "android";
    start();
    // Italian is forced so that the English of the parents' area differs from it and the return on
    // leaving can be seen.
    gConfig->forceLanguage("it");
    enter("scenes.parentsarea");
    EXPECT_EQ(_->pCurrentLanguage, "en");
    // Four taps spread over three services: two open addresses, in this order, one writes a mail
    // and one asks for a rating.
    for (const char* link : {"legallink", "weblink", "supportlink", "rateitbutton"}) tapOn(item(link));
    EXPECT_THAT(headless.services.openedUrls, ElementsAre(kPrivacyPolicy, kMakerSite));
    EXPECT_EQ(headless.services.mails.size(), 1u);
    EXPECT_THAT(headless.services.ratedStoreIds, ElementsAre(gAppBundleId));

    enter(kMap);
    EXPECT_EQ(_->pCurrentLanguage, "it");
}

}  // namespace
}  // namespace frostfin
