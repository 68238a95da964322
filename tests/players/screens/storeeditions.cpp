// What only the store editions show, on fixtures served by the scripted network: the world map with its more-apps
// button, the more-apps popup and the video channel.
#include "core/config.h"
#include "core/libs/crossselling/moreappsbutton.h"
#include "core/libs/scenechange.h"
#include "drive/catalogue.h"
#include "platform/headless/headlesshttp.h"

namespace frostfin {
namespace {

constexpr char kFiles[] = "https://files.example/", kVideos[] = "https://videos.example/";

platform::HeadlessHttp& scriptedNetwork() {
    return dynamic_cast<platform::HeadlessHttp&>(engine().platform().http);
}

/// Serves a picture of the resources at an address of its own.
std::string servePicture(const std::string& file) {
    const std::string url = std::string(kFiles) + "icons/" + file;
    scriptedNetwork().serve(url, files().read(file).value());
    return url;
}

void becomeStoreEdition() {
    gConfig->pPlatform = "android";
    gConfig->pCrossPromotionEnabled = true;
    gConfig->pFileHost = kFiles;
    gConfig->pVideoHost = kVideos;
}

void serveMoreApps() {
    const struct {
        const char *id, *title, *icon;
    } apps[] = {{"bearband", "Bear's Band", "oso"},          {"penguinpuzzles", "Penguin Puzzles", "pinguino"},
                {"oceansounds", "Ocean Sounds", "delfin"},   {"foxfarm", "Fox on the Farm", "zorro"},
                {"jungledots", "Jungle Dot to Dot", "mono"}, {"koalacount", "Counting with Koala", "koala"},
                {"owlnight", "Owl's Night Sky", "buho"}};
    std::string list = "<moreapps>";
    for (const auto& [id, title, icon] : apps)
        list += fmt::format(
            R"(<app id="{}"><appbundleid>com.quillfox.{}</appbundleid><title><translation lang="en">{}</translation>)"
            R"(</title><icon active="1">{}</icon><googleplayurl>https://store.example/{}</googleplayurl></app>)",
            id, id, title, servePicture(fmt::format("books/common/icons/{}.png", icon)), id);
    scriptedNetwork().serve(std::string(kFiles) + "moreapps/moreappspopup.xml?a=timestamp", list + "</moreapps>");
}

void serveButtonList() {
    std::string list = "<moreapps>";
    for (const char* icon : {"oso", "pinguino", "delfin"})
        list += fmt::format(R"(<app id="{}" imagesrc="{}"/>)", icon,
                            servePicture(fmt::format("books/common/icons/{}.png", icon)));
    scriptedNetwork().serve(std::string(kFiles) + "moreapps/moreappsbutton.xml", list + "</moreapps>");
}

// The map that was entered first has no button: it is made again.
void showMapWithButton(Child& child) {
    becomeStoreEdition();
    serveButtonList();
    serveMoreApps();
    gotoSceneWithHistory("scenes.parentsarea");
    child.waitForScene("scenes.parentsarea");
    child.run(kLookAround);
    gotoSceneWithHistory("scenes.mainmenu");
    child.waitForScene("scenes.mainmenu");
}

void showMoreApps(Child& child) {
    becomeStoreEdition();
    serveMoreApps();
    gotoSceneWithHistory("scenes.parentsarea");
    child.waitForScene("scenes.parentsarea");
    child.run(kLookAround);
    scenes().showOverlay(kMoreAppsPopup);
}

void serveChannel() {
    const struct {
        const char *id, *title, *description, *picture;
    } videos[] = {
        {"v1", "How polar bears keep warm", "Thick fur, and fat under it.\nA film for the whole family.", "slingshot"},
        {"v2", "The big thaw", "Why the ice melts in spring.", "airhockey"},
        {"v3", "Sloths in the rain", "Slow and happy.", "savethesloth"},
        {"v4", "Counting fish", "One, two, three...", "countitems"},
        {"v5", "A trip on the river", "", "crosstheriver"},
        {"v6", "Clocks and days", "What time is it?", "clock"}};
    std::string feed = R"(<?xml version="1.0" encoding="UTF-8"?><feed xmlns:yt="x" xmlns:media="y">)";
    for (const auto& [id, title, description, picture] : videos)
        feed += fmt::format(
            R"(<entry><yt:videoId>{}</yt:videoId><title>{}</title><link rel="alternate" href="{}watch?v={}"/>)"
            R"(<media:group><media:title>{}</media:title><media:thumbnail url="{}" width="799" height="459"/>)"
            R"(<media:description>{}</media:description></media:group></entry>)",
            id, title, kVideos, id, title,
            servePicture(fmt::format("resource/unlockgamepopup/screenshots/{}.jpg", picture)), description);
    scriptedNetwork().serve(std::string(kVideos) + "feeds/videos.xml?user=cloudcubs", feed + "</feed>");
}

void showChannel(Child& child) {
    becomeStoreEdition();
    serveChannel();
    gotoSceneWithHistory("scenes.youtubechannel");
    child.waitForScene("scenes.youtubechannel");
}

const ScreenEntry mapWithButton("core.libs.crossselling.moreappsbutton", showMapWithButton);
const ScreenEntry moreApps(kMoreAppsPopup, showMoreApps), channel("scenes.youtubechannel", showChannel);

}  // namespace
}  // namespace frostfin
