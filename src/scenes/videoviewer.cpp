/*
 * Plays one story's video in a web view below a header. On showing, the scene writes the page from
 * storyPage to a temporary file, notes its URL and loads it. Each address the view then asks for
 * goes through onUrlRequest, which lets isAllowed decide. A refusal shows one alert and closes the
 * overlay, as the back button does without the alert.
 */
#include "scenes/videoviewer.h"

#include "core/booksystem/libs/localize.h"
#include "core/config.h"
#include "core/libs/backbutton.h"
#include "core/libs/whentapped.h"
#include "engine/display/image.h"
#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "engine/widgets/alert.h"
#include "engine/widgets/webview.h"

namespace frostfin {
namespace {

const std::string kPage = "story.html";
constexpr double kHeaderHeight = 131, kDesignHeight = 750, kCanvasHeight = 960;
constexpr Size kHeader{1332, kHeaderHeight}, kBackImage{127, 93};
constexpr double kBackFromCorner = 70;

// Works byte by byte, so a letter of two UTF-8 bytes gives two escapes: é becomes %C3%A9, and a
// space %20. The bytes are unsigned because std::isalnum is undefined for negative values other
// than EOF.
std::string percentEncoded(std::string_view text) {
    std::string encoded;
    for (const unsigned char c : text) {
        const bool isUnreserved = std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~';
        encoded += isUnreserved ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return encoded;
}

// Goes over the text once, so the ampersands it writes are not escaped again. The address's
// "&rel=0" becomes "&amp;rel=0", which the browser reads back as "&rel=0".
std::string attributeEscaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += c;
        }
    }
    return escaped;
}

/// The player's height on the page: the screen's shorter side without the header, in canvas units.
double frameHeight() {
    // The header takes 131 of every 750 pixels of the shorter side. With 750 pixels and a content
    // height of 960 that leaves 619, and 619 * 960 / 960 = 619.
    const double shorter = std::min(screen().pixels.width, screen().pixels.height);
    return std::round(shorter - kHeaderHeight * shorter / kDesignHeight) * kCanvasHeight / screen().content.height;
}

class videoviewer : public Scene {
public:
    void create() override {
        if (const auto* given = params<VideoViewerParams>()) pStory = given->story;
        // Covers the whole screen and keeps touches from reaching the scene beneath the overlay.
        newRect(view(), screen().area(), kBlack)->swallowInput();
        newImage(view(), "resource/youtubechannel/header.png", kHeader)
            ->setPosition({screen().centre().x, kHeaderHeight / 2});
        gBackButton->pDisplayGroup->isVisible = false;
        pBack = newImage(view(), "resource/common/backbutton.png", kBackImage);
        pBack->setPosition({screen().content.width - kBackFromCorner, kBackFromCorner});
        whenTapped(pBack, [] { scenes().hideOverlay(); });
    }

    void show(Phase phase) override {
        if (phase != Phase::did) return;
        if (!files().write(kPage, storyPage(pStory, gConfig->pVideoHost, frameHeight()), Directory::temporary))
            logLine("Create file failed!");
        // Has to be known before the view loads, since the filter compares the page's own request
        // with it. Without a URL it is empty, and isAllowed then refuses the page.
        pPageUrl = fileUrl(kPage, Directory::temporary).value_or("");

        const double height = screen().content.height - kHeaderHeight;
        pView = newWebView(view(), {screen().content.width, height});
        // Moving down by half the header puts the view's top edge right under it: at a height of
        // 960 the view is 829 high with its centre at 545.5, so it begins at 131.
        pView->setPosition(screen().centre() + Point{0, kHeaderHeight / 2});
        // Set before loading, so that the first request is already judged.
        pView->setFilter([this](const std::string& url) { return onUrlRequest(url); });
        pView->loadFile(kPage, Directory::temporary);
        // The view was added after the button and would otherwise cover it.
        pBack->toFront();
    }

    void hide(Phase) override { discard(pView); }

    // create hid the back button that the scenes share, so it must be shown again when this one
    // goes.
    void destroy() override { gBackButton->pDisplayGroup->isVisible = true; }

private:
    bool isAllowed(const std::string& url) const {
        const std::string& host = gConfig->pVideoHost;
        // The page must match exactly, the player only by its beginning. The host has to end in a
        // slash, as "embed/" is joined straight to it. An empty host is ruled out, or any address
        // starting with "embed/" would pass.
        return url == "about:blank" || (!pPageUrl.empty() && url == pPageUrl) ||
               (!host.empty() && url.starts_with(host + "embed/"));
    }

    bool onUrlRequest(const std::string& url) {
        pBack->toFront();
        if (isAllowed(url)) return true;
        // The page may go on asking while the viewer closes; one alert is enough.
        if (std::exchange(pIsClosing, true)) return false;
        logLine("Refused in the video viewer: {}", url);
        showAlert({.title = _->t("Parental Control"),
                   .message = _->t("For kids safety it's not allowed to browse videos on internet."),
                   .buttons = {"OK"}});
        scenes().hideOverlay();
        return false;
    }

    FeedEntry pStory;
    std::string pPageUrl;
    Ref<Image> pBack;
    Ref<WebView> pView;
    bool pIsClosing = false;
};

const SceneRegistration<videoviewer> registration(kVideoViewer);

}  // namespace

std::string storyPage(const FeedEntry& story, const std::string& videoHost, double frameHeight) {
    std::string page =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=320; initial-scale=1.0; maximum-scale=1.0; user-scalable=1;\"/>\n"
        "<style type=\"text/css\">\n"
        "body { background-color: #000000; -webkit-text-size-adjust: none; "
        "font-family: HelveticaNeue-Light, Helvetica, Droid-Sans, Arial, san-serif; font-size: 1.0em; }\n"
        "h1 { font-size: 1.25em; }\np { font-size: 0.9em; }\n</style>\n</head>\n<body>\n";
    // The link only decides whether there is a frame. Its address is built from the video's id,
    // and a story without a link gives an empty page.
    if (!story.link.empty()) {
        const std::string address = videoHost + "embed/" + percentEncoded(story.videoId) +
                                    "?html5=1&controls=0&rel=0&autoplay=1&showinfo=0&modestbranding=1";
        page +=
            fmt::format("<iframe width=\"100%\" height=\"{}\" frameborder=\"0\" allowfullscreen src=\"{}\"></iframe>\n",
                        frameHeight / 2, attributeEscaped(address));
    }
    return page + "</body>\n</html>\n";
}

}  // namespace frostfin
