// The video channel: the channel's videos from its feed, a large tile for the newest and two columns of small ones.
// A tap passes the ad gate and opens the viewer. Only the store editions with a video host ask for the feed.
#include "core/ads/adgate.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/scenelayer.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "core/libs/advancedtext.h"
#include "core/libs/canvas.h"
#include "core/libs/genericpopup.h"
#include "core/libs/remotefiles.h"
#include "core/libs/scenechange.h"
#include "core/libs/whentapped.h"
#include "engine/display/image.h"
#include "engine/engine.h"
#include "engine/widgets/activityindicator.h"
#include "engine/widgets/kit.h"
#include "engine/widgets/scrollview.h"
#include "scenes/videoviewer.h"

namespace frostfin {
namespace {

const std::string kFolder = "resource/youtubechannel/";
constexpr char kFeedFile[] = "video.rss", kChannelUser[] = "cloudcubs";
// Later entries of a longer feed are dropped in processRSSFeed().
constexpr std::size_t kMostTiles = 40;

constexpr double kListTop = 170, kListBottom = 50;
constexpr double kPlaceholderWidth = 445, kDefaultShape = 3.0 / 4;  // height to width, when the feed gives none
constexpr Point kPlaceholderCorner{-138, 0}, kThumbnailShift{-17, 11};
constexpr double kThumbnailInset = 30;
constexpr Size kSpinner{150, 150}, kPlayIcon{116, 94};
constexpr Millis kSpinnerTurn = 800ms;
// At 800 ms a turn this lasts about two and a half years, which is endless for a spinner.
constexpr int kSpinnerTurns = 100000000;
constexpr Point kFirstTile{666, 0};
constexpr double kSmallTile = 0.5, kColumnX = 375, kColumnGap = 550, kRowY = 180, kRowGap = 200;
constexpr Point kTextCorner{-100, 0};

/// Where tile i (from 1) lies in the list, and at what scale.
std::pair<Point, double> tilePlace(std::size_t i) {
    if (i == 1) return {kFirstTile, 1};
    // Whole-number division pairs the small tiles into rows: tile 2 lies at (375, 380), tile 3 at
    // (925, 380) and tile 4 starts the next row at (375, 580).
    return {{kColumnX + kColumnGap * static_cast<double>(i % 2), kRowY + static_cast<double>(i / 2) * kRowGap},
            kSmallTile};
}

double placeholderHeight(const FeedEntry& entry) {
    const auto& thumbnail = entry.thumbnail;
    // Both sides must be positive, which also rules out a division by zero. Without a usable shape
    // the height is 445 * 0.75 = 333.75.
    const bool hasShape = thumbnail && thumbnail->width > 0 && thumbnail->height > 0;
    return kPlaceholderWidth * (hasShape ? thumbnail->height / thumbnail->width : kDefaultShape);
}

std::string firstLine(const std::string& text) {
    // Text with no line break is returned whole, as the search then gives npos. Text that starts
    // with a break gives an empty string.
    return text.substr(0, text.find_first_of("\r\n"));
}

// Asks for the feed while the scene is coming in, stores it as a file in the caches, then reads
// that file back to build the tiles. A missing host, a failed download and an unreadable feed all
// end in showConnectionFailed(), which leads back to the main menu.
class youtubechannel : public Scene {
public:
    void create() override {
        _->setLanguage(gConfig->getLanguage());
        pLayer.buildFromFile(kFolder + "youtubechannel.xml", kFolder, view());
        if (!pLayer.isBuilt()) logLine("Error: Login XML file doesn't exist");
        gSoundManager->stopMusic();
        gSoundManager->stopVoiceOff();
    }

    // Called for both phases of the entry. The earlier one starts the download, so the reply may
    // come before or after the scene has fully arrived.
    void show(Phase phase) override {
        if (phase == Phase::did) {
            // Must be set before the call below, which would otherwise put the popup off once more
            // and not show it.
            pIsShown = true;
            if (pHasFailed) showConnectionFailed();
            return;
        }
        scenes().removeHidden();
        const std::string& host = gConfig->pVideoHost;
        if (host.empty()) return showConnectionFailed();
        pIndicator = newActivityIndicator({});
        pFeed = network().download(fmt::format("{}feeds/videos.xml?user={}", host, kChannelUser), kFeedFile,
                                   Directory::caches, *this, [this](const Reply& reply) { networkListener(reply); });
    }

    // The indicator lies above every scene, and would stay on.
    void hide(Phase) override { discard(pIndicator); }
    // Cancels the request so that networkListener() is not called on a scene that is gone.
    void destroy() override {
        pFeed.cancel();
        discard(pIndicator);
    }

private:
    void networkListener(const Reply& reply) {
        // Taken away before the result is looked at, so neither the popup nor the list appears
        // with the indicator still turning.
        discard(pIndicator);
        if (reply.isError) return showConnectionFailed();
        processRSSFeed();
    }

    // An overlay asked for while the channel is still coming in would be lost.
    void showConnectionFailed() {
        // Remembers the failure until show() reaches its second phase. A missing host takes this
        // path, since it is noticed in the first one.
        if (!pIsShown) {
            pHasFailed = true;
            return;
        }
        GenericPopupParams popup;
        popup.message = _->t("Connection failed. Check your internet connection.");
        // The answer is ignored: whichever way the popup reports back, the child goes to the main
        // menu.
        popup.callback = [](bool) { gotoSceneWithHistory("scenes.mainmenu", withFade()); };
        showGenericPopup(std::move(popup));
    }

    void processRSSFeed() {
        const auto text = files().read(kFeedFile, Directory::caches);
        auto entries = text ? readFeed(*text) : std::nullopt;
        // Tests whether the feed could be read, not whether it holds videos: an empty list of
        // entries is no failure and gives a list without tiles.
        if (!entries) return showConnectionFailed();
        if (entries->size() > kMostTiles) entries->resize(kMostTiles);
        if (!pLayer.isBuilt()) return;

        const Ref<Group> layer = pLayer.getDisplayGroup();
        // As tall as the screen, and as wide as the canvas, so that the tiles stand where the canvas is seen.
        const auto list = newScrollView(layer, Rect::around(kCanvasCentre, {kCanvas.width, screen().content.height}),
                                        {.top = kListTop, .bottom = kListBottom});
        // The order of these two calls matters: the background goes to the back last and so ends
        // up beneath the list. The header and title are raised after the tiles, which therefore
        // scroll under them.
        list->toBack();
        pLayer.object("background")->toBack();
        for (std::size_t i = 1; i <= entries->size(); ++i) addTile(list, (*entries)[i - 1], i);
        pLayer.object("header")->toFront();
        pLayer.object("title")->toFront();
    }

    // Lays the tile out at full size round its own origin, picture side to the left and text to
    // the right, and scales the whole group at the end. A small tile therefore needs no measures
    // of its own.
    void addTile(const Ref<ScrollView>& list, const FeedEntry& entry, std::size_t i) {
        const Ref<Group> tile = newGroup(list->content());
        const double height = placeholderHeight(entry);
        const auto placeholder = newImage(tile, kFolder + "videobg.png", Size{kPlaceholderWidth, height});
        // Anchored at its top right corner, the placeholder reaches left from x = -138 to -583,
        // whatever its height.
        placeholder->setAnchor(1, 0);
        placeholder->setPosition(kPlaceholderCorner);
        const Point middle = kPlaceholderCorner + Point{-kPlaceholderWidth / 2, height / 2};
        const auto spinner = newImage(tile, kFolder + "spinner.png", kSpinner);
        spinner->setPosition(middle);
        spinner->animate({.rotation = 360, .time = kSpinnerTurn, .iterations = kSpinnerTurns});

        const auto title = newAdvancedText(tile,
                                           {.text = entry.title,
                                            .width = 630,
                                            .font = "Shag-Lounge-Custom",
                                            .fontSize = 50,
                                            .color = kit::rgb(0xea3ba2)},
                                           {.stroke = TextStroke{.strokeColor = kWhite, .width = 3}});
        title->setAnchor(0, 0);
        title->setPosition(kTextCorner);
        const auto description = newText(tile, {.text = firstLine(entry.description),
                                                .width = 630,
                                                .font = "GillSansStd",
                                                .fontSize = 35,
                                                .color = kBlack});
        description->setAnchor(0, 0);
        // The title may wrap, so its real height decides where the description starts. It is
        // measured before the tile is scaled; after a scale of 0.5 the bounds would be half as
        // tall and the two texts would overlap.
        description->setPosition(kTextCorner + Point{0, title->contentBounds().height() / title->xScale});

        // The file is named by the tile's number, so a later visit writes over the same names. The
        // callback holds the tile and the height, because the picture arrives after this method
        // has returned.
        if (entry.thumbnail)
            downloadPicture(entry.thumbnail->url, fmt::format("thumb{}.png", i), Directory::caches, *this,
                            [this, tile, height, i](bool stored) { loadingImageResponse(stored, tile, height, i); });

        const auto [place, scale] = tilePlace(i);
        tile->setPosition(place);
        tile->setScale(scale);
        // The entry is copied into the handler, since the list it comes from is local to
        // processRSSFeed() and gone by the time of a tap.
        whenTapped(tile, [this, entry] { playVideo(entry); });
    }

    // If the download fails or the file is no image, the placeholder and its spinner stay, and the
    // tile can still be tapped.
    void loadingImageResponse(bool stored, const Ref<Group>& tile, double height, std::size_t i) {
        if (!stored) return;
        // With the default height this is 415 by 303.75. Shifted by kThumbnailShift it spans x
        // from -570 to -155, inside the placeholder's -583 to -138, which shows as a frame.
        const Size size{kPlaceholderWidth - kThumbnailInset, height - kThumbnailInset};
        const auto picture = newImage(tile, fmt::format("thumb{}.png", i), size, Directory::caches);
        if (!picture) return;
        picture->setAnchor(1, 0);
        picture->setPosition(kPlaceholderCorner + kThumbnailShift);
        const Point centre = kPlaceholderCorner + kThumbnailShift + Point{-size.width / 2, size.height / 2};
        // Added after the picture so that it lies on top of it.
        newImage(tile, kFolder + "playbutton.png", kPlayIcon)->setPosition(centre);
    }

    void playVideo(const FeedEntry& entry) {
        // Without an ad gate a tap does nothing, as the viewer is opened only from the gate's
        // callback.
        if (!gAdsManager) return;
        gAdsManager->show(kRewardedVideo, "startgame", [entry] {
            VideoViewerParams params;
            params.story = entry;
            scenes().showOverlay(kVideoViewer, {.params = sceneParams(std::move(params)), .isModal = true});
        });
    }

    void onCompleteVideo() {}

    scenelayer pLayer;
    Ref<Group> pIndicator;
    Handle pFeed;
    // pHasFailed carries a failure from the time before pIsShown over to show().
    bool pIsShown = false, pHasFailed = false;
};

// Its constructor makes the scene known by this name before any code asks for it.
const SceneRegistration<youtubechannel> registration("scenes.youtubechannel");

}  // namespace
}  // namespace frostfin
