/*
 * Loads small pages from the temporary folder and compares two lists the web view keeps: the
 * addresses put to the filter, and those it let through.
 */
#include "engine/widgets/webview.h"

#include "engine/enginetest.h"

namespace frostfin {
namespace {

using testing::ElementsAre;

struct WebViews : EngineTest {
    WebViews() : EngineTest(BUILT_RESOURCES) {}

    Ref<WebView> view = newWebView({}, {640, 360});
};

TEST_F(WebViews, AskFirstForThePageAndThenForEachOfItsFrames) {
    // The entities in the first address must be decoded before the filter sees it: &amp; becomes &
    // and &quot; becomes a quotation mark.
    files().write("page.html",
                  R"(<body><iframe width="100%" src="https://v.example/embed/a?x=1&amp;y=&quot;2"></iframe>)"
                  R"(<iframe src="https://elsewhere.example/"></iframe></body>)",
                  Directory::temporary);
    const std::string page = fileUrl("page.html", Directory::temporary).value();
    view->setFilter([&](const std::string& url) { return url != "https://elsewhere.example/"; });

    EXPECT_TRUE(view->loadFile("page.html", Directory::temporary));
    // A refused address is still listed here, and the frames follow their page in document order.
    EXPECT_THAT(view->requested(),
                ElementsAre(page, "https://v.example/embed/a?x=1&y=\"2", "https://elsewhere.example/"));
    EXPECT_THAT(view->opened(), ElementsAre(page, "https://v.example/embed/a?x=1&y=\"2"));
    EXPECT_TRUE(page.starts_with("file:///") && page.ends_with("/page.html"));
}

TEST_F(WebViews, ARefusedPageOpensNoneOfItsFramesAndAMissingOneIsNotAsked) {
    files().write("page.html", R"(<iframe src="https://v.example/embed/a"></iframe>)", Directory::temporary);
    view->setFilter([](const std::string&) { return false; });
    // True although the filter refuses the page: the result tells that the file was found, not
    // that it was opened.
    EXPECT_TRUE(view->loadFile("page.html", Directory::temporary));
    EXPECT_EQ(view->requested().size(), 1u);
    EXPECT_FALSE(view->loadFile("none.html", Directory::temporary));
    // The file exists, but not at this path one folder up, so it fails like the missing one,
    // before the filter is asked.
    EXPECT_FALSE(view->loadFile("../page.html", Directory::temporary));
    EXPECT_EQ(view->requested().size(), 1u);
    EXPECT_TRUE(view->opened().empty());

    view->removeSelf();
    // Once removed, the view no longer records a request, so the count stays at 1.
    view->request("about:blank");
    EXPECT_EQ(view->requested().size(), 1u);
}

}  // namespace
}  // namespace frostfin
