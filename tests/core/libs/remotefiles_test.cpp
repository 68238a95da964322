/*
 * Runs picture downloads against a fake HTTP service and checks the filters on addresses, file
 * names and store links. The fixture's constructor registers the replies, and fetch starts a
 * download and steps twice so that its callback has reported into results. The tests then compare
 * results with what lies in the temporary directory, or check that nothing was requested or opened
 * at all.
 */
#include "core/libs/remotefiles.h"

#include "engine/enginetest.h"
#include "engine/render/bitmap.h"

namespace frostfin {
namespace {

using testing::ElementsAre;

struct RemoteFiles : EngineTest {
    RemoteFiles() {
        headless.http.serve("http://host/icon.png", picture);
        // Both cut files keep their opening bytes, so a check of the header alone would accept
        // them; what is missing is the end.
        headless.http.serve("https://host/cut.png", picture.substr(0, picture.size() / 2));
        headless.http.serve("https://host/cut.jpg", photo.substr(0, photo.size() - 10));
        headless.http.serve("http://host/missing.png", "<html>Not found</html>", 404);
        // No status is given here, unlike the 404 above, so the refusal has to come from the
        // bytes.
        headless.http.serve("http://host/page.png", "<html>Sign in first</html>");
    }

    void fetch(const std::string& url, const std::string& file = "icon.png") {
        downloadPicture(url, file, Directory::temporary, owner, [&](bool stored) { results.push_back(stored); });
        step(2);
    }

    // Member initialisers run before the constructor's body, which is why it can already serve
    // slices of both pictures.
    const std::string picture = encodeImage(Bitmap(8, 8), ImageFormat::png).value();
    const std::string photo = encodeImage(Bitmap(8, 8), ImageFormat::jpeg).value();
    std::vector<bool> results;
};

TEST_F(RemoteFiles, OnlyAWholePictureIsKept) {
    // All four go to the same default name, so the single exists check below covers each of them.
    for (const char* url :
         {"https://host/cut.png", "https://host/cut.jpg", "http://host/missing.png", "http://host/page.png"})
        fetch(url);
    EXPECT_FALSE(files().exists("icon.png", Directory::temporary));
    fetch("http://host/icon.png");
    EXPECT_THAT(results, ElementsAre(false, false, false, false, true));
    EXPECT_TRUE(holdsPicture("icon.png", Directory::temporary));

    files().write("old.png", "<html>", Directory::temporary);
    EXPECT_FALSE(holdsPicture("old.png", Directory::temporary));
    EXPECT_FALSE(holdsPicture("none.png", Directory::temporary));
}

TEST_F(RemoteFiles, NothingButTheWebIsAskedForPictures) {
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://host/icon.png", "http:icon.png", ""})
        EXPECT_FALSE(downloadPicture(url, "icon.png", Directory::temporary, owner, {}).isActive()) << url;
    // An inactive handle alone would not rule out a request sent later, so time passes before the
    // list is checked.
    step(2);
    EXPECT_TRUE(headless.http.requestedUrls.empty());
    EXPECT_TRUE(isWebAddress("HTTPS://host/a.png"));
}

TEST_F(RemoteFiles, AListedNameMustStayAPlainFileName) {
    for (const char* name : {"app1", "com.quillfox.bears", "sea-lion_2"}) EXPECT_TRUE(isPlainFileName(name)) << name;
    for (const char* name : {"", "..", ".hidden", "../../etc/x", "a/b", "a\\b", "/tmp/x", "a b", "a\"b<"})
        EXPECT_FALSE(isPlainFileName(name)) << name;
}

TEST_F(RemoteFiles, StoreLinksOpenOnlyInABrowserOrTheEditionsStore) {
    const struct {
        // The market link appears with both platforms because the answer depends on the pair, not
        // on the address alone.
        const char *url, *platform;
        bool opens;
    } cases[] = {{"https://store.example/app", "android", true}, {"market://details?id=a", "android", true},
                 {"market://details?id=a", "apple", false},      {"itms-apps://app/1", "apple", true},
                 {"javascript:alert(1)", "android", false},      {"file:///etc/passwd", "apple", false},
                 {"intent://x#Intent;end", "android", false},    {"amzn://apps/a", "amazonunderground", false}};
    std::vector<std::string> expected;
    for (const auto& [url, platform, opens] : cases) {
        EXPECT_EQ(openStoreLink(url, platform), opens) << url << " " << platform;
        if (opens) expected.push_back(url);
    }
    EXPECT_EQ(headless.services.openedUrls, expected);
}

}  // namespace
}  // namespace frostfin
