/*
 * Fetches a list of apps from the file host and shows their icons in turn inside a frame. The
 * constructor builds the frame hidden and asks for the list; the reply starts a cycle in which
 * loadNextMoreApp finds or downloads a picture, onMoreAppLoaded shows it, and a timer calls for
 * the next. The handles for the request and the timer are kept so that destroy can break the cycle
 * at any point.
 */
#include "core/libs/crossselling/moreappsbutton.h"

#include "core/config.h"
#include "core/libs/canvas.h"
#include "core/libs/pressandspring.h"
#include "core/libs/remotefiles.h"
#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace frostfin {
namespace {

constexpr Size kFrame{169, 175}, kIcon{119, 119};
constexpr double kFromCorner = 80, kHidden = 0.0001;
constexpr Millis kPopIn = 1000ms, kTapDelay = 200ms;
constexpr int kHttpOk = 200;

/// The button's apps, without those that name no plain file or have no picture on the web.
std::optional<std::vector<XmlNode>> readButtonList(const std::string& body) {
    // Unreadable XML and a missing root both give an empty optional, while a list with no usable
    // app gives an empty vector; the caller stops on either.
    std::optional<XmlNode> root;
    try {
        root = xmlparser::ParseXmlText(body).child("moreapps");
    } catch (const XmlError&) {
        return {};
    }
    if (!root) return {};
    std::vector<XmlNode> apps;
    for (const XmlNode& app : root->children("app"))
        if (isPlainFileName(app.attribute("id").value_or("")) && isWebAddress(app.attribute("imagesrc").value_or("")))
            apps.push_back(app);
    return apps;
}

}  // namespace

std::unique_ptr<moreappsbutton> moreappsbutton::create(const Ref<Group>& parent, std::optional<double> x,
                                                       std::optional<double> y) {
    // Callers must be ready for a null pointer.
    if (gConfig->isOEM() || !gConfig->pCrossPromotionEnabled) return {};
    return std::make_unique<moreappsbutton>(parent, x, y);
}

moreappsbutton::moreappsbutton(const Ref<Group>& parent, std::optional<double> x, std::optional<double> y)
    : pDisplayGroup(newGroup(parent)) {
    newImage(pDisplayGroup, "resource/common/moreappsframe.png", kFrame);
    // The visible area is in canvas coordinates, so the origin is added to reach content
    // coordinates. On content of 1332 by 960 without side bars the button stands at (80, 880).
    const Rect seen = visibleCanvas();
    const Point origin = canvasOrigin();
    // The lower-right corner is the album's.
    pDisplayGroup->setPosition(
        {x.value_or(origin.x + seen.left + kFromCorner), y.value_or(origin.y + seen.bottom - kFromCorner)});
    pDisplayGroup->isVisible = false;
    pDisplayGroup->setScale(kHidden);
    pressAndSpring(pDisplayGroup, {.action = [this] { doAction(); }, .delay = kTapDelay});
    // It pops in from nothing: readied, it is not made again at each size as it grows, which draws the whole frame.
    engine().renderer().ready(*pDisplayGroup);

    const std::string& host = gConfig->pFileHost;
    // Without a host nothing is requested, so no icon ever comes to make the button pop in.
    if (host.empty()) return;
    pNetworkHandle = network().get(host + "moreapps/moreappsbutton.xml", *this,
                                   [this](const Reply& reply) { onGetMoreAppsButton(reply); });
}

void moreappsbutton::destroy() {
    // Pending work is cancelled before the group goes, so that no reply or timer comes back to a
    // button already taken down.
    pNetworkHandle.cancel();
    pTimer.cancel();
    cancelOwned();
    discard(pDisplayGroup);
}

void moreappsbutton::doAction() {
    scenes().showOverlay(kMoreAppsPopup);
}

void moreappsbutton::onGetMoreAppsButton(const Reply& reply) {
    if (reply.isError || reply.status != kHttpOk || reply.body.empty()) return logLine("No internet connexion");
    auto apps = readButtonList(reply.body);
    // The cycle needs at least one app: loadNextMoreApp indexes the list and divides by its size.
    if (!apps || apps->empty()) return;
    pBannersXML = std::move(*apps);
    pBannerIndex = 0;
    loadNextMoreApp();
}

void moreappsbutton::loadNextMoreApp() {
    const XmlNode app = pBannersXML[pBannerIndex];
    // Advances before loading, and wraps round: three apps give 0, 1, 2, 0.
    pBannerIndex = (pBannerIndex + 1) % pBannersXML.size();

    // The id becomes a file name in the temporary directory, which is why the list admits only
    // plain file names.
    const std::string file = *app.attribute("id") + ".png";
    // A picture fetched on an earlier round is shown at once, without another download.
    if (holdsPicture(file, Directory::temporary)) return onMoreAppLoaded(file, true);
    // One handle serves both kinds of request, since downloads begin only after the list has
    // arrived.
    pNetworkHandle = downloadPicture(*app.attribute("imagesrc"), file, Directory::temporary, *this,
                                     [this, file](bool isLoaded) { onMoreAppLoaded(file, isLoaded); });
}

void moreappsbutton::onMoreAppLoaded(const std::string& file, bool isLoaded) {
    if (!pDisplayGroup || !isLoaded) return;
    discard(pIcon);
    // Only a hidden button pops in; one already in view just has its icon changed.
    if (!pDisplayGroup->isVisible) {
        pDisplayGroup->isVisible = true;
        pDisplayGroup->animate({.scale = 1, .time = kPopIn, .easing = easing::outElastic});
    }
    pIcon = newImage(pDisplayGroup, file, kIcon, Directory::temporary);
    if (pIcon) {
        // The icon is added last, so it is sent behind the frame, whose border then lies over its
        // edges.
        pIcon->toBack();
        pIcon->mask = loadMask("resource/common/moreappsmask.png");
        engine().renderer().ready(*pIcon);
    }
    // Set even when the picture could not be read, so one bad file leaves the frame empty for two
    // seconds and the next app follows.
    pTimer = after(kIconShownFor, [this] { loadNextMoreApp(); });
}

}  // namespace frostfin
