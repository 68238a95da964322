// The overlay with the maker's other apps, two to a row in a scrolling list; a tap on one opens it in the store.
// The list is fetched once in a run and kept; the icons are kept in the temporary directory.
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/elasticbutton.h"
#include "core/booksystem/scenelayer.h"
#include "core/config.h"
#include "core/libs/backbutton.h"
#include "core/libs/crossselling/moreappsbutton.h"
#include "core/libs/remotefiles.h"
#include "core/libs/wallet/wallet.h"
#include "core/libs/whentapped.h"
#include "engine/display/screen.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/widgets/kit.h"
#include "engine/widgets/scrollview.h"

namespace frostfin {
namespace {

const std::string kFolder = "resource/marketingpopups/";
constexpr char kConnectionFailed[] = "Connection failed. Check your internet connection.";
constexpr int kHttpOk = 200;
constexpr double kDim = 0.8;
constexpr Color kPlum = kit::rgb(0x7C2E58), kTitleYellow = kit::rgb(0xFFEB39);

constexpr Rect kListWindow = Rect::at({200, 181}, {920, 595});
// Columns stand 460 apart and rows 160, so tiles of 444 by 146 leave gaps of 16 across and 14
// down. A change to kTile has to be matched here.
constexpr double kListRoom = 15, kLeftColumn = 232, kRightColumn = 692, kFirstRow = 80, kRowHeight = 160;
constexpr Size kTile{444, 146}, kIcon{119, 119};
constexpr Point kIconAt{-145, 0}, kTitleCorner{-70, -63}, kFreeAt{125, 34};

/// The popup's list as fetched, for the rest of the run.
struct MoreAppsList {
    // Absent until a fetch has succeeded. When present it holds at least one app, since
    // readPopupList turns an empty list into nothing.
    std::optional<std::vector<XmlNode>> apps;
};

// Gives the app elements, or nothing for a failed request, a status other than 200, an empty body,
// malformed XML, a missing moreapps element or one without apps. The caller therefore has a single
// failure case to handle.
std::optional<std::vector<XmlNode>> readPopupList(const Reply& reply) {
    if (reply.isError || reply.status != kHttpOk || reply.body.empty()) return {};
    std::optional<XmlNode> root;
    try {
        root = xmlparser::ParseXmlText(reply.body).child("moreapps");
    } catch (const XmlError&) {
        return {};
    }
    if (!root || root->children("app").empty()) return {};
    return root->children("app");
}

std::string childText(const XmlNode& app, std::string_view tag) {
    const auto child = app.child(tag);
    return child ? child->text() : "";
}

// Picks the tag by platform. An unknown platform, or an app without the tag for this one, gives
// nothing, and createBanner then leaves the app out.
std::optional<std::string> storeLinkOf(const XmlNode& app) {
    const std::string& platform = gConfig->pPlatform;
    const char* tag = platform == "android"  ? "googleplayurl"
                      : platform == "apple"  ? "applestoreurl"
                      : platform == "amazon" ? "amazonstoreurl"
                                             : nullptr;
    // The null test has to come first: childText takes a string_view, which must not be built from
    // a null pointer.
    if (!tag || !app.child(tag)) return {};
    return childText(app, tag);
}

// The list comes either at once from the kept copy or later through onGetMoreAppsButton; both ways
// end in parseXML or showFailure. Requests still running are held in pPending, which hide()
// empties.
class moreappspopup : public Scene {
public:
    void create() override {
        const auto dimmer = newRect(view(), screen().area(), kBlack);
        dimmer->alpha = kDim;
        // Keeps taps beside the popup from reaching the scene below.
        dimmer->swallowInput();
        // The bars of the app stand above every scene; the popup has a close button of its own, and no coins.
        pWasBackShown = std::exchange(gBackButton->pDisplayGroup->isVisible, false);
        // The former state is stored, not assumed, so a bar that was already hidden stays hidden
        // after the popup closes.
        pWasCoinBarShown = std::exchange(gWallet->pScoreBar->isVisible, false);
        pLayer.buildFromFile(kFolder + "marketingpopup.xml", kFolder, view());
        if (!pLayer.isBuilt()) return logLine("[Login Scene] - Error: Login XML file doesn't exist");

        // Serves as the failure message too: showFailure replaces its words and parseXML hides it.
        // It must exist before startList, which may call either of them immediately.
        pLoading = newText(pLayer.getDisplayGroup(), {.text = _->t("Loading..."),
                                                      .x = kCanvasCentreX,
                                                      .y = kLoadingY,
                                                      .width = kLoadingWidth,
                                                      .font = "Bariol-Bold",
                                                      .fontSize = kLoadingSize,
                                                      .align = Align::center,
                                                      .color = kPlum});
        pLayer.item<elasticbutton>("closebutton")->setCallback([] { scenes().hideOverlay(); });
        startList();
    }

    // Works in two steps: the phase before did stops the downloads, and did gives both bars their
    // former visibility back.
    void hide(Phase phase) override {
        if (phase == Phase::did) {
            gBackButton->pDisplayGroup->isVisible = pWasBackShown;
            gWallet->pScoreBar->isVisible = pWasCoinBarShown;
            return;
        }
        // Cancels the newest request first. The callbacks use this scene and its tiles, so none
        // should arrive once it is on its way out.
        for (auto pending = pPending.rbegin(); pending != pPending.rend(); ++pending) pending->cancel();
        pPending.clear();
    }

private:
    static constexpr double kCanvasCentreX = 666, kLoadingY = 470, kLoadingWidth = 600, kLoadingSize = 60;

    // A kept list is shown without any request. The pre-installed edition and an empty host go
    // straight to the failure text; otherwise the answer arrives in onGetMoreAppsButton.
    void startList() {
        auto& list = appState<MoreAppsList>();
        if (list.apps) return parseXML(*list.apps);
        const std::string& host = gConfig->pFileHost;
        if (gConfig->isOEM() || host.empty()) return showFailure();
        pPending.push_back(network().get(host + "moreapps/moreappspopup.xml?a=timestamp", *this,
                                         [this](const Reply& reply) { onGetMoreAppsButton(reply); }));
    }

    void onGetMoreAppsButton(const Reply& reply) {
        auto apps = readPopupList(reply);
        if (!apps) return showFailure();
        // Only a list that was accepted is kept, so after a failure the next opening of the popup
        // asks again.
        appState<MoreAppsList>().apps = *apps;
        parseXML(*apps);
    }

    void showFailure() { pLoading->setText(_->t(kConnectionFailed)); }

    void parseXML(const std::vector<XmlNode>& apps) {
        pLoading->isVisible = false;
        pList = newScrollView(pLayer.getDisplayGroup(), kListWindow, {.top = kListRoom, .bottom = kListRoom});
        // The order of these two calls matters: the list goes to the back first, then the
        // background goes behind it. The other way round, the background would cover the list.
        pList->toBack();
        pLayer.object("background")->toBack();

        int count = 0;
        for (const XmlNode& app : apps) {
            const Ref<Group> tile = createBanner(app);
            // Skipped apps do not raise count, so they leave no hole in the grid.
            if (!tile) continue;
            const int row = count / 2;
            // The fourth tile has count 3, hence row 1 and the right column: x 692, y 80 + 160 =
            // 240.
            tile->setPosition({count % 2 == 0 ? kLeftColumn : kRightColumn, kFirstRow + kRowHeight * row});
            ++count;
        }
    }

    /// Empty for an app that is this one, or that cannot be shown or opened in this edition.
    Ref<Group> createBanner(const XmlNode& app) {
        const auto icon = app.child("icon");
        const auto link = storeLinkOf(app);
        const std::string id = app.attribute("id").value_or("");
        if (childText(app, "appbundleid") == gAppBundleId || !icon || !icon->flag("active") || !link) return {};
        // The id becomes part of a file name in addIcon and the link goes to openStoreLink. Both
        // are checked before anything is built, so a refused app leaves no partial tile in the
        // list.
        if (!isPlainFileName(id) || !isStoreLink(*link, gConfig->pPlatform)) return {};

        const Ref<Group> tile = newGroup(pList->content());
        newImage(tile, kFolder + "moreappbg.png", kTile);
        const auto title = app.child("title");
        // A missing title or translation gives a blank name; the tile is still shown.
        const auto name = newText(tile, {.text = title ? _->getTranslationFromXML(*title).value_or("") : "",
                                         .width = 270,
                                         .font = "Questrian",
                                         .fontSize = 25,
                                         .color = kTitleYellow});
        name->setAnchor(0, 0);
        name->setPosition(kTitleCorner);
        newText(tile, {.text = _->t("FREE"),
                       .x = kFreeAt.x,
                       .y = kFreeAt.y,
                       .width = 150,
                       .font = "Questrian",
                       .fontSize = 20,
                       .align = Align::center,
                       .color = kPlum});
        addIcon(tile, id, icon->text());
        // The lambda holds its own copy of the link, because the local one is gone by the time of
        // a tap.
        whenTapped(tile, [link = *link] { openStoreLink(link, gConfig->pPlatform); });
        return tile;
    }

    // Uses the stored picture if there is one and otherwise downloads it, so an icon may appear
    // well after its tile. If the download fails, the tile stays without an icon but can still be
    // tapped. An id of 7 gives the file moreapp-7.png.
    void addIcon(const Ref<Group>& tile, const std::string& id, const std::string& url) {
        const std::string file = "moreapp-" + id + ".png";
        if (holdsPicture(file, Directory::temporary)) return placeIcon(tile, file);
        // Tile and file are captured by value, since the references passed in do not outlive this
        // call.
        pPending.push_back(downloadPicture(url, file, Directory::temporary, *this, [this, tile, file](bool stored) {
            if (stored) placeIcon(tile, file);
        }));
    }

    void placeIcon(const Ref<Group>& tile, const std::string& file) {
        const auto icon = newImage(tile, file, kIcon, Directory::temporary);
        // A picture that cannot be loaded gives no image to place or mask.
        if (!icon) return;
        icon->setPosition(kIconAt);
        icon->mask = loadMask("resource/common/moreappsmask.png");
    }

    scenelayer pLayer;
    Ref<Text> pLoading;
    Ref<ScrollView> pList;
    std::vector<Handle> pPending;  // in the order they were started
    bool pWasBackShown = false, pWasCoinBarShown = false;
};

// The class is local to this file, so other code reaches it through this registration.
const SceneRegistration<moreappspopup> registration(kMoreAppsPopup);

}  // namespace
}  // namespace frostfin
