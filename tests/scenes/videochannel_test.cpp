/*
 * Tests the video channel from the feed's XML to the tiles, and the viewer that plays a chosen
 * video. Small builders write feeds, which the headless network serves under the feed address; the
 * fixture then starts the app, enters the scene and looks through the display tree for what was
 * built. One test uses a real socket instead, to see slow answers and dropped connections. The
 * viewer's fixture builds on the channel's and goes in through a tap on a tile. What is served has
 * to be set up before the scene is entered, because entering sends the request.
 */
#include "core/booksystem/scenelayer.h"
#include "core/libs/backbutton.h"
#include "core/libs/crossselling/storeedition.h"
#include "core/libs/xmlparser.h"
#include "engine/display/image.h"
#include "engine/widgets/alert.h"
#include "engine/widgets/scrollview.h"
#include "engine/widgets/webview.h"
#include "scenes/videoviewer.h"
#include "support/loopbackserver.h"

namespace frostfin {
namespace {

using namespace testing;

constexpr char kFeedUrl[] = "https://videos.example/feeds/videos.xml?user=cloudcubs";
constexpr char kChannel[] = "scenes.youtubechannel";

// Writes one video. Id and titles are escaped, but thumbnail and description go in as they are, so
// the thumbnail can be markup and a description has to be valid XML already.
std::string entry(const std::string& id, const std::string& thumbnail,
                  const std::string& description = "Line one\nLine two", bool hasLink = true) {
    return fmt::format(R"(<entry><yt:videoId>{}</yt:videoId><title>Video {}</title>{}<media:group>)"
                       R"(<media:title>Video {}</media:title>{}<media:description>{}</media:description>)"
                       R"(</media:group></entry>)",
                       xmlparser::ToXmlString(id), xmlparser::ToXmlString(id),
                       hasLink ? R"(<link rel="alternate" href="https://videos.example/watch?v=x"/>)" : "",
                       xmlparser::ToXmlString(id), thumbnail, description);
}

// The size given here is only what the feed claims; the served picture may have another.
std::string thumbnail(const std::string& url, int width = 480, int height = 360) {
    return fmt::format(R"(<media:thumbnail url="{}" width="{}" height="{}"/>)", url, width, height);
}

// Declares the two prefixes that the entries use, without which a parser that knows namespaces
// would reject the feed.
std::string feed(const std::string& entries) {
    return R"(<?xml version="1.0"?><feed xmlns:yt="a" xmlns:media="b">)" + entries + "</feed>";
}

struct VideoChannel : StoreEditionTest {
    void enterChannel() {
        // A few steps are enough for the headless network to answer and for the tiles to be built.
        enter(kChannel);
        step(3);
    }

    // Collects the children of each scroll view in the current scene, so before the feed has
    // arrived the result is empty.
    std::vector<Ref<Group>> tiles() const {
        std::vector<Ref<Group>> found;
        for (const auto& list : descendants<ScrollView>(scenes().current()->view()))
            for (const auto& child : list->content()->children()) found.push_back(child.as<Group>());
        return found;
    }
    // Gives bare file names in the order of the display tree, so the tests can compare what lies
    // on a tile from back to front.
    static std::vector<std::string> picturesOf(const Ref<Group>& tile) {
        std::vector<std::string> names;
        for (const auto& image : descendants<Image>(tile))
            names.push_back(std::filesystem::path(image->file()).filename().string());
        return names;
    }
    // The first image of a tile is its background, whose height follows from the thumbnail's
    // shape.
    static double placeholderHeight(const Ref<Group>& tile) { return descendants<Image>(tile).front()->size.height; }

    bool isPopupShown() const { return scenes().overlayName() == "scenes.genericpopup"; }
};

TEST_F(VideoChannel, ListsAtMostFortyVideosInFeedOrder) {
    std::string entries = entry("first", thumbnail("http://pictures.example/1.png", 480, 270), "");
    // Of the 55 entries only the first has a usable thumbnail; the third has one of no size and
    // the others have none at all.
    for (int i = 2; i <= 55; ++i) entries += entry(std::to_string(i), i == 3 ? thumbnail("", 0, 0) : "");
    headless.http.serve(kFeedUrl, feed(entries));
    headless.http.serve("http://pictures.example/1.png", picture(48, 27));
    startEdition();
    // Counted before the scene is entered, so that an activity indicator left on the stage would
    // show as one child too many.
    const std::size_t onStage = stage()->children().size();
    enterChannel();

    const auto list = tiles();
    ASSERT_EQ(list.size(), 40u);
    // The newest video stands large at the top, and the seventh is one of the half-size tiles
    // further down.
    EXPECT_EQ(list[0]->position(), (Point{666, 0}));
    EXPECT_EQ(list[0]->xScale, 1);
    EXPECT_EQ(list[6]->position(), (Point{925, 780}));
    EXPECT_EQ(list[6]->xScale, 0.5);
    // The title repeats within the tile's text, and the empty description keeps its place at the
    // end.
    EXPECT_THAT(textsIn(list[0]),
                ElementsAre("Video first", "Video first", "Video first", "Video first", "Video first", ""));
    // Only the first line of a description is shown.
    EXPECT_THAT(textsIn(list[1]), Contains("Line one"));
    EXPECT_THAT(textsIn(list[1]), Not(Contains(HasSubstr("Line two"))));
    // A missing picture, or one of no width, is taken as 4:3.
    EXPECT_DOUBLE_EQ(placeholderHeight(list[0]), 445 * 270 / 480.0);
    // 445 * 0.75 gives 333.75, against about 250.3 for the 480 by 270 of the first video.
    EXPECT_DOUBLE_EQ(placeholderHeight(list[1]), 445 * 0.75);
    EXPECT_DOUBLE_EQ(placeholderHeight(list[2]), 445 * 0.75);
    EXPECT_THAT(picturesOf(list[0]), ElementsAre("videobg.png", "spinner.png", "thumb1.png", "playbutton.png"));
    // The picture is 30 smaller than its background both ways: 445 becomes 415, and about 250.3
    // becomes about 220.3.
    EXPECT_EQ(descendants<Image>(list[0])[2]->size, (Size{415, 445 * 270 / 480.0 - 30}));
    EXPECT_EQ(stage()->children().size(), onStage) << "the activity indicator is off";
}

TEST_F(VideoChannel, AThumbnailThatIsNotAWholePictureFromTheWebLeavesThePlaceholder) {
    // Two thumbnails fail after being asked for, one cut short and one missing. The other two have
    // addresses that are not of the web and must never be requested.
    headless.http.serve(
        kFeedUrl, feed(entry("a", thumbnail("http://pictures.example/cut.png")) +
                       entry("b", thumbnail("http://pictures.example/gone.png")) +
                       entry("c", thumbnail("file:///etc/passwd")) + entry("d", thumbnail("javascript:alert(1)"))));
    // The server reports success here, so only reading the picture can tell that its end is
    // missing.
    headless.http.serve("http://pictures.example/cut.png", picture(64, 64).substr(0, 60));
    headless.http.serve("http://pictures.example/gone.png", "<html>Not found</html>", 404);
    startEdition();
    enterChannel();
    for (const auto& tile : tiles()) EXPECT_THAT(picturesOf(tile), ElementsAre("videobg.png", "spinner.png"));
    EXPECT_THAT(headless.http.requestedUrls,
                ElementsAre(kFeedUrl, "http://pictures.example/cut.png", "http://pictures.example/gone.png"));
    // A failed download must leave no file in the caches, where a later visit could take it for a
    // picture.
    EXPECT_FALSE(files().exists("thumb1.png", Directory::caches) || files().exists("thumb2.png", Directory::caches));
}

TEST_F(VideoChannel, AnyFailureOfTheFeedShowsTheConnectionPopupThenTheMap) {
    // An error status, a page that is no feed despite status 200, and XML that breaks off all have
    // to end in the same popup.
    for (const auto& [body, status] :
         {std::pair{"<html>Not found</html>", 404}, {"<html>Sign in</html>", 200}, {"<feed><entry>", 200}}) {
        headless.http.serve(kFeedUrl, body, status);
        startEdition();
        enterChannel();
        EXPECT_TRUE(isPopupShown()) << body;
        EXPECT_THAT(tiles(), IsEmpty()) << body;
    }
    // Kept to show that after the next start the popup comes up without a single further request.
    const auto asked = headless.http.requestedUrls.size();
    startEdition("android", "");
    enterChannel();
    EXPECT_TRUE(isPopupShown());
    EXPECT_EQ(headless.http.requestedUrls.size(), asked);
    run(1s);
    tap(scenelayer::findLiveItem("yesbutton")->pDisplayGroup->contentBounds().centre());
    run(2s);
    EXPECT_EQ(scenes().currentName(), "scenes.mainmenu");
}

TEST_F(VideoChannel, LeavingEarlyTurnsTheIndicatorOffAndDropsWhatComesLate) {
    headless.http.serve(kFeedUrl, feed(entry("a", thumbnail("http://pictures.example/1.png"))));
    headless.http.serve("http://pictures.example/1.png", picture());
    startEdition();
    const std::size_t onStage = stage()->children().size();
    // Holds the answer back so that the scene is left while it still waits; the one extra child of
    // the stage is the indicator.
    headless.http.isStalled = true;
    enter(kChannel);
    EXPECT_EQ(stage()->children().size(), onStage + 1);
    enter("scenes.parentsarea");
    EXPECT_EQ(stage()->children().size(), onStage);

    headless.http.isStalled = false;
    enter(kChannel);
    // Now the feed gets through and the tiles exist, so what is still on its way when the scene is
    // left is the thumbnail.
    ASSERT_TRUE(runUntil([&] { return !tiles().empty(); }));
    headless.http.isStalled = true;
    enter("scenes.parentsarea");
    // Lets the late answer arrive after the scene has gone; no file may be written for it.
    headless.http.isStalled = false;
    run(1s);
    EXPECT_FALSE(files().exists("thumb1.png", Directory::caches));
}

TEST_F(VideoChannel, WaitsForASlowServerAndHangsUpWhenLeftBeforeItAnswers) {
    // The callback steps the app while the server waits, as both share one thread and neither may
    // block the other.
    LoopbackServer server([this] { step(); });
    headless.http.useRealNetwork();
    // The feed's host is the local server, so the address has to be known before the app starts.
    settings.build.flags = {.pPlatform = "android", .pCrossPromotionEnabled = true, .pVideoHost = server.url};
    start();
    const std::size_t onStage = stage()->children().size();
    enter(kChannel);
    const int connection = server.acceptRequest();
    // Two seconds of silence are not a failure: the indicator is still on and the request still
    // open.
    run(2s);
    EXPECT_EQ(stage()->children().size(), onStage + 1);
    // The reply gives no length, so under HTTP/1.0 the closing of the connection marks its end.
    const std::string reply = "HTTP/1.0 200 OK\r\n\r\n" + feed(entry("a", "") + entry("b", ""));
    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
    ::close(connection);
    server.pollUntil([&] { return tiles().size() == 2; });
    EXPECT_EQ(stage()->children().size(), onStage);

    enter("scenes.parentsarea");
    enter(kChannel);
    const int second = server.acceptRequest();
    enter("scenes.parentsarea");
    char byte;
    // recv gives 0 once the other side has closed, and a negative value while the connection is
    // open but silent. MSG_DONTWAIT keeps the poll from blocking, so the app can go on stepping
    // and hang up.
    server.pollUntil([&] { return ::recv(second, &byte, 1, MSG_DONTWAIT) == 0; });
    ::close(second);
    EXPECT_EQ(stage()->children().size(), onStage);
}

struct VideoViewer : VideoChannel {
    // Opens the viewer for the only video of a feed. The log is cleared just before the tap, so
    // that later counts cover the tap and what follows and not the start.
    void watch(const std::string& id, bool hasLink = true) {
        headless.http.serve(kFeedUrl, feed(entry(id, "", "", hasLink)));
        startEdition();
        enterChannel();
        log.clear();
        tap(descendants<Image>(tiles().front()).front()->contentBounds().centre());
        step(3);
    }
    // Gives null when the overlay holds no web view; an overlay itself must be up.
    Ref<WebView> webView() const {
        const auto views = descendants<WebView>(scenes().overlay()->view());
        return views.empty() ? nullptr : views.front();
    }
    // The viewer writes its page to a temporary file, and a missing file reads as empty text.
    std::string page() const { return files().read("story.html", Directory::temporary).value_or(""); }
};

TEST_F(VideoViewer, PassesTheRewardedGateAndOpensOnlyThePageAndThePlayer) {
    watch("a1");
    EXPECT_EQ(timesLogged("Ads Manager is not Enabled"), 1);
    ASSERT_EQ(scenes().overlayName(), kVideoViewer);
    EXPECT_FALSE(gBackButton->pDisplayGroup->isVisible);
    const std::string player =
        "https://videos.example/embed/a1?html5=1&controls=0&rel=0&autoplay=1&showinfo=0&modestbranding=1";
    // The view first opens the local page and then the player embedded in it; both must be let
    // through, in this order.
    EXPECT_THAT(webView()->opened(), ElementsAre(fileUrl("story.html", Directory::temporary).value(), player));
    EXPECT_THAT(page(), HasSubstr(R"(<iframe width="100%" height="396" frameborder="0" allowfullscreen)"));
    // The blank page is allowed in exactly this form. The last test adds a fragment to it and is
    // refused.
    webView()->request("about:blank");
    EXPECT_EQ(webView()->opened().back(), "about:blank");
    EXPECT_TRUE(isOnlyTemporaryChanged() || areOnlyTemporaryAndCachesChanged());
}

TEST_F(VideoViewer, EscapesTheVideoIdIntoThePage) {
    // This id would close the attribute and start a script if it went into the page unchanged.
    watch(R"(x"><script>alert(1)</script>)");
    EXPECT_THAT(page(), Not(HasSubstr("<script>")));
    EXPECT_THAT(
        page(),
        HasSubstr(
            R"(src="https://videos.example/embed/x%22%3E%3Cscript%3Ealert%281%29%3C%2Fscript%3E?html5=1&amp;controls=0)"));
    EXPECT_EQ(webView()->opened().size(), 2u);
    EXPECT_TRUE(areOnlyTemporaryAndCachesChanged());
}

TEST_F(VideoViewer, AStoryWithoutALinkHasAnEmptyPage) {
    watch("a1", false);
    // Without a link the body has no frame, so the view opens the page and nothing after it.
    EXPECT_THAT(page(), HasSubstr("<body>\n</body>"));
    EXPECT_EQ(webView()->opened().size(), 1u);
}

TEST_F(VideoViewer, AnyOtherAddressRaisesTheAlertAndClosesIt) {
    // Most of these come close to an allowed address: the right host with another path, a host
    // that merely begins with the right one, the right path on a foreign host. Comparing only a
    // part of the address would let one of them pass.
    for (const char* url :
         {"https://videos.example/watch?v=a1", "https://videos.example.evil/embed/a1",
          "https://elsewhere.example/embed/a1?html5=1", "file:///etc/passwd", "about:blank#x", "javascript:alert(1)"}) {
        watch("a1");
        const auto view = webView();
        ASSERT_TRUE(view) << url;
        view->request(url);
        // A page may ask again before the viewer has closed; that must not raise a second alert.
        view->request(url);
        step(2);
        EXPECT_NE(scenes().overlayName(), kVideoViewer) << url;
        EXPECT_TRUE(gBackButton->pDisplayGroup->isVisible) << url;
        const auto alerts = descendants<Alert>(stage());
        ASSERT_EQ(alerts.size(), 1u) << url;
        EXPECT_EQ(alerts.front()->options().title, "Parental Control");
        // Dismisses the alert before the next address is tried.
        tap(alerts.front()->buttons().front()->contentBounds().centre());
    }
}

}  // namespace
}  // namespace frostfin
