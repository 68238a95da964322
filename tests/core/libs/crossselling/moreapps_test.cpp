/*
 * Tests the button and the popup that advertise other apps, on a scripted network. A test serves
 * lists and pictures by address or stalls the network, starts an edition, then makes the button or
 * opens the popup and steps the frames in which requests are answered. Results are read from the
 * shown objects, the requested addresses and the temporary folder.
 */
#include "core/booksystem/libs/localize.h"
#include "core/libs/backbutton.h"
#include "core/libs/crossselling/moreappsbutton.h"
#include "core/libs/crossselling/storeedition.h"
#include "core/libs/wallet/wallet.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/widgets/scrollview.h"

namespace frostfin {
namespace {

using namespace testing;

// Both addresses begin with the file host that startEdition sets by default, so a change of that
// host must be made here too.
constexpr char kButtonList[] = "https://files.example/moreapps/moreappsbutton.xml";
constexpr char kPopupList[] = "https://files.example/moreapps/moreappspopup.xml?a=timestamp";

struct MoreAppsButton : StoreEditionTest {
    // The result is null where the edition has no such button. The caller owns it, and destroying
    // it cancels its pending request.
    std::unique_ptr<moreappsbutton> makeButton() { return moreappsbutton::create(newGroup({})); }

    /// The icons that the button shows, each time it changes, over the time.
    std::vector<std::string> iconsOver(moreappsbutton& button, Millis time) {
        std::vector<std::string> shown;
        for (Millis passed = 0ms; passed < time; passed += kFrameTime) {
            const std::string file = button.pIcon ? button.pIcon->file() : "";
            // Only changes are recorded, so an icon that stays for many frames counts once. An
            // empty name stands for the time before the first icon.
            if (shown.empty() || shown.back() != file) shown.push_back(file);
            step();
        }
        return shown;
    }
};

TEST_F(MoreAppsButton, IsNeverMadeInThePreInstalledEditionOrWithoutCrossPromotion) {
    start();
    EXPECT_FALSE(makeButton());
    // The host is set here but cross-promotion is left at its default, so a host alone does not
    // bring the button.
    settings.build.flags = {.pPlatform = "android", .pFileHost = kFiles};
    start();
    EXPECT_FALSE(makeButton());
    EXPECT_THAT(headless.http.requestedUrls, IsEmpty());
}

// Of the seven entries three remain: a, b and c. The others have an id that holds a path, no id at
// all, or a picture address that is neither http nor https.
TEST_F(MoreAppsButton, CyclesThroughTheIconsOfTheAppsThatNameAPlainFile) {
    headless.http.serve(kButtonList, R"xml(<moreapps>
        <app id="a" imagesrc="http://icons.example/a.png"/>
        <app id="../../documents/users" imagesrc="http://icons.example/a.png"/>
        <app imagesrc="http://icons.example/a.png"/>
        <app id="js" imagesrc="javascript:alert(1)"/>
        <app id="local" imagesrc="file:///etc/passwd"/>
        <app id="b" imagesrc="https://icons.example/b.png"/>
        <app id="c" imagesrc="http://icons.example/c.png"/></moreapps>)xml");
    for (const char* url : {"http://icons.example/a.png", "https://icons.example/b.png", "http://icons.example/c.png"})
        headless.http.serve(url, picture());
    startEdition();
    const auto button = makeButton();
    EXPECT_FALSE(button->pDisplayGroup->isVisible);
    // The button stays hidden until the list and the first icon have been answered, which takes no
    // more than two steps here.
    step(2);
    EXPECT_TRUE(button->pDisplayGroup->isVisible);

    // Four intervals hold four changes after the first icon: a, then b, c, a and b. The extra
    // second leaves room for the last change without reaching a sixth icon.
    EXPECT_THAT(iconsOver(*button, 4 * kIconShownFor + 1s), ElementsAre("a.png", "b.png", "c.png", "a.png", "b.png"));
    // The second round shows a.png and b.png again without asking for them, so each address
    // appears once.
    EXPECT_THAT(headless.http.requestedUrls, ElementsAre(kButtonList, "http://icons.example/a.png",
                                                         "https://icons.example/b.png", "http://icons.example/c.png"));
    EXPECT_THAT(temporaryFiles(), ElementsAre("a.png", "b.png", "c.png"));
    EXPECT_TRUE(isOnlyTemporaryChanged());
}

// The four cases are an error status, a list whose root is never closed, a closing tag alone, and
// a good list whose picture is cut to its first 60 bytes.
TEST_F(MoreAppsButton, StaysHiddenWhenTheListOrTheFirstIconFails) {
    const struct {
        std::string list;
        int status;
        std::string icon;
    } cases[] = {{"gone", 404, picture()},
                 {"<moreapps><app id=\"a\" imagesrc=\"http://icons.example/a.png\">", 200, picture()},
                 {"</moreapps>", 200, picture()},
                 {R"(<moreapps><app id="a" imagesrc="http://icons.example/a.png"/></moreapps>)", 200,
                  picture(64, 64).substr(0, 60)}};
    for (const auto& [list, status, icon] : cases) {
        headless.http.serve(kButtonList, list, status);
        // The first three cases get a whole picture, so there the hidden button can only be due to
        // the list.
        headless.http.serve("http://icons.example/a.png", icon);
        startEdition();
        const auto button = makeButton();
        run(3s);
        EXPECT_FALSE(button->pDisplayGroup->isVisible) << list;
        EXPECT_THAT(temporaryFiles(), IsEmpty()) << list;
    }
    EXPECT_EQ(timesLogged("No internet connexion"), 1);
}

TEST_F(MoreAppsButton, AnIconThatFailsLaterEndsTheCycleOnTheLastOne) {
    headless.http.serve(kButtonList, R"(<moreapps><app id="a" imagesrc="http://icons.example/a.png"/>
        <app id="b" imagesrc="http://icons.example/b.png"/></moreapps>)");
    headless.http.serve("http://icons.example/a.png", picture());
    headless.http.serve("http://icons.example/b.png", "<html>Not found</html>", 404);
    startEdition();
    const auto button = makeButton();
    // Sampling starts before the first step, hence the empty name. The second icon fails, so a.png
    // stays for all three intervals and the button remains visible.
    EXPECT_THAT(iconsOver(*button, 3 * kIconShownFor), ElementsAre("", "a.png"));
    EXPECT_TRUE(button->pDisplayGroup->isVisible);
}

TEST_F(MoreAppsButton, DestroyingItCancelsWhatIsPending) {
    // A stalled network keeps the request open, so that there is something to cancel.
    headless.http.isStalled = true;
    startEdition();
    auto button = makeButton();
    step();
    EXPECT_EQ(headless.http.pendingCount(), 1u);
    button.reset();
    step();
    EXPECT_EQ(headless.http.pendingCount(), 0u);
}

TEST_F(MoreAppsButton, OpensThePopupEvenAfterACancelledTouch) {
    headless.http.serve(kButtonList, R"(<moreapps><app id="a" imagesrc="http://icons.example/a.png"/></moreapps>)");
    headless.http.serve("http://icons.example/a.png", picture());
    startEdition();
    const auto button = makeButton();
    // The first icon has to be there before the press, since the button is hidden without it.
    run(1500ms);
    press(button->pDisplayGroup->contentBounds().centre());
    step();
    input().cancelTouches();
    run(100ms);
    // The popup comes with a delay: there is none 100 ms after the cancelled touch, but it is open
    // by 300 ms.
    EXPECT_FALSE(scenes().overlay());
    run(200ms);
    EXPECT_EQ(scenes().overlayName(), kMoreAppsPopup);
}

TEST_F(MoreAppsButton, TheWorldMapOfAStoreEditionAsksForIt) {
    headless.device.identifier.clear();
    headless.http.isStalled = true;
    startEdition();
    enter("scenes.mainmenu");
    EXPECT_THAT(headless.http.requestedUrls, Contains(kButtonList));
    EXPECT_EQ(headless.http.pendingCount(), 1u);
    // Leaving the map destroys what it had asked for, so the stalled list request must disappear
    // with the scene.
    enter("scenes.parentsarea");
    run(1s);
    EXPECT_EQ(headless.http.pendingCount(), 0u);
}

// Opens the popup as an overlay and takes its view apart into comparable values. The two steps in
// open are enough for served lists and icons to arrive, so tests can read the tiles directly
// afterwards. The popup's view can be asked for only while an overlay is shown.
struct MoreAppsPopup : StoreEditionTest {
    void open() {
        scenes().showOverlay(kMoreAppsPopup);
        step(2);
    }
    Ref<Group> popup() const { return scenes().overlay()->view(); }

    /// The tiles, as the title that each shows, its place and whether it has an icon.
    std::vector<std::tuple<std::string, Point, bool>> tiles() {
        std::vector<std::tuple<std::string, Point, bool>> found;
        for (const auto& scroll : descendants<ScrollView>(popup()))
            for (const auto& child : scroll->content()->children()) {
                const auto tile = child.as<Group>();
                const auto images = descendants<Image>(tile);
                // A tile may hold other pictures too; the app's icon is known by the prefix that
                // its temporary file also carries.
                const bool hasIcon =
                    std::ranges::any_of(images, [](auto& image) { return image->file().starts_with("moreapp-"); });
                // The first shown text is taken as the title, so each tile must show at least one.
                found.emplace_back(textsIn(tile).front(), tile->position(), hasIcon);
            }
        return found;
    }

    // The English title repeats the id, so a tile's title tells which entry it came from.
    static std::string app(const std::string& id, const std::string& inside) {
        return fmt::format(R"(<app id="{}"><title><translation lang="en">{}</translation></title>{}</app>)", id, id,
                           inside);
    }
    static std::string icon(const std::string& url, int active = 1) {
        return fmt::format(R"(<icon active="{}">{}</icon>)", active, url);
    }
    static constexpr char kPlay[] = "<googleplayurl>https://store.example/a</googleplayurl>";

    // Ten entries, of which bear and fox are complete. Six must be left out: one with a bundle id,
    // one without an icon, one with an inactive icon, one with only an Apple link, one with a path
    // as its id and one with a script as its link. The last two, localicon and cut, can be opened
    // but have no usable picture.
    void serveHostileList() {
        headless.http.serve(
            kPopupList,
            "<moreapps>" +
                app("self", "<appbundleid>com.quillfox.frostfinthaw</appbundleid>" + icon("http://i/1") + kPlay) +
                app("noicon", kPlay) + app("inactive", icon("http://i/1", 0) + kPlay) +
                app("nolink", icon("http://i/1") + "<applestoreurl>https://store.example/a</applestoreurl>") +
                app("../../documents/users", icon("http://i/1") + kPlay) +
                app("script", icon("http://i/1") + "<googleplayurl>javascript:alert(1)</googleplayurl>") +
                app("bear", icon("http://i/1") + kPlay) +
                app("fox", icon("https://i/2") + "<googleplayurl>market://details?id=fox</googleplayurl>") +
                app("localicon", icon("file:///etc/passwd") + kPlay) + app("cut", icon("http://i/cut") + kPlay) +
                "</moreapps>");
        headless.http.serve("http://i/1", picture());
        headless.http.serve("https://i/2", picture());
        // The request succeeds, but 60 bytes of a 64 by 64 picture are not enough to read it.
        headless.http.serve("http://i/cut", picture(64, 64).substr(0, 60));
    }
};

TEST_F(MoreAppsPopup, ListsOnlyTheAppsThatCanBeShownAndOpened) {
    serveHostileList();
    startEdition();
    open();
    // The tiles fill two columns 460 apart, then go down by 160, in the order of the list. A
    // failed icon costs the app its picture but not its place.
    EXPECT_THAT(tiles(),
                ElementsAre(FieldsAre("bear", Point{232, 80}, true), FieldsAre("fox", Point{692, 80}, true),
                            FieldsAre("localicon", Point{232, 240}, false), FieldsAre("cut", Point{692, 240}, false)));
    // Entries that are left out cause no requests, the address that two apps share is asked for
    // once, and the file address never reaches the network.
    EXPECT_THAT(headless.http.requestedUrls, ElementsAre(kPopupList, "http://i/1", "https://i/2", "http://i/cut"));
    EXPECT_THAT(temporaryFiles(), ElementsAre("moreapp-bear.png", "moreapp-fox.png"));
    EXPECT_TRUE(isOnlyTemporaryChanged());

    // Index 1 is the second tile, fox, whose market link must be passed on unchanged.
    tap(descendants<ScrollView>(popup()).front()->content()->children()[1]->contentBounds().centre());
    EXPECT_THAT(headless.services.openedUrls, ElementsAre("market://details?id=fox"));
}

TEST_F(MoreAppsPopup, KeepsTheListAndTheIconsForTheRestOfTheRun) {
    serveHostileList();
    startEdition();
    open();
    scenes().hideOverlay();
    step();
    const auto asked = headless.http.requestedUrls.size();
    open();
    EXPECT_EQ(tiles().size(), 4u);
    // The list and the two good icons are kept after closing; only the icon that failed is asked
    // for again.
    EXPECT_THAT(std::vector(headless.http.requestedUrls.begin() + asked, headless.http.requestedUrls.end()),
                ElementsAre("http://i/cut"));
}

// A well-formed list without apps counts as a failure just like an error status, an empty answer
// or a list that is cut off.
TEST_F(MoreAppsPopup, SaysSoWhenTheListCannotBeHadAndTriesAgainNextTime) {
    const std::string failed = "Connection failed. Check your internet connection.";
    for (const auto& [body, status] :
         {std::pair{"<html>Not found</html>", 404}, {"", 200}, {"<moreapps><app>", 200}, {"<moreapps/>", 200}}) {
        headless.http.serve(kPopupList, body, status);
        startEdition();
        open();
        EXPECT_THAT(textsIn(popup()), Contains(failed)) << body;
    }
    const auto asked = headless.http.requestedUrls.size();
    // The popup of the last round is still open. Reopening it without a new start must send one
    // more request, which shows that a failed list is not kept.
    scenes().hideOverlay();
    open();
    EXPECT_EQ(headless.http.requestedUrls.size(), asked + 1);
}

TEST_F(MoreAppsPopup, AsksNothingInThePreInstalledEditionOrWithoutAHost) {
    // Each pair lacks one condition: the first has a host but the wrong edition, the second has
    // the right edition but no host.
    for (const auto& [platform, host] : {std::pair{"OEM", kFiles}, {"android", ""}}) {
        startEdition(platform, host);
        scenes().showOverlay(kMoreAppsPopup);
        step();
        EXPECT_THAT(textsIn(popup()), Contains("Connection failed. Check your internet connection.")) << platform;
    }
    EXPECT_THAT(headless.http.requestedUrls, IsEmpty());
}

TEST_F(MoreAppsPopup, AStoreWithoutLinksListsNothing) {
    serveHostileList();
    startEdition("amazonunderground");
    open();
    // The entries carry only Google and Apple links, so in this edition none can be opened. The
    // loading text must still go, because the list itself did arrive.
    EXPECT_THAT(tiles(), IsEmpty());
    EXPECT_THAT(textsIn(popup()), Not(Contains("Loading...")));
}

TEST_F(MoreAppsPopup, ReadsTheListInTheChildsLanguage) {
    headless.http.serve(kPopupList, R"(<moreapps><app id="bear"><title><translation lang="en">Bear's Band</translation>
        <translation lang="de">Die Bärenband</translation></title><icon active="1">http://i/1</icon>)" +
                                        std::string(kPlay) + "</app></moreapps>");
    startEdition();
    // The language changes after the start but before the popup opens. The title then comes from
    // the list's German translation, while GRATIS is a text of the popup itself.
    _->setLanguage("de");
    open();
    EXPECT_THAT(textsIn(popup()), IsSupersetOf({"Die Bärenband", "GRATIS"}));
}

TEST_F(MoreAppsPopup, CoversTheBarsOfTheAppAndGivesThemBackAsTheyWere) {
    headless.http.isStalled = true;
    startEdition();
    // Both rounds are needed: a popup that simply showed the bars on closing would pass the first
    // and fail the second.
    for (const bool wasShown : {true, false}) {
        gBackButton->pDisplayGroup->isVisible = gWallet->pScoreBar->isVisible = wasShown;
        open();
        EXPECT_FALSE(gBackButton->pDisplayGroup->isVisible);
        EXPECT_FALSE(gWallet->pScoreBar->isVisible);
        scenes().hideOverlay();
        step();
        EXPECT_EQ(gBackButton->pDisplayGroup->isVisible, wasShown);
        EXPECT_EQ(gWallet->pScoreBar->isVisible, wasShown);
    }
}

TEST_F(MoreAppsPopup, ClosingItCancelsWhatIsLoading) {
    serveHostileList();
    startEdition();
    // The network stalls only now, so that the popup's own request is the one left open.
    headless.http.isStalled = true;
    open();
    scenes().hideOverlay();
    step();
    EXPECT_EQ(headless.http.pendingCount(), 0u);
    // With the network running again, an answer that had not been cancelled could still write its
    // file within these two steps.
    headless.http.isStalled = false;
    step(2);
    EXPECT_THAT(temporaryFiles(), IsEmpty());
}

}  // namespace
}  // namespace frostfin
