// What only the store editions show, on fixtures served by the scripted network: the more-apps popup.
#include "core/config.h"
#include "core/libs/crossselling/moreappsbutton.h"
#include "core/libs/scenechange.h"
#include "drive/catalogue.h"
#include "platform/headless/headlesshttp.h"

namespace frostfin {
namespace {

constexpr char kFiles[] = "https://files.example/";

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

void showMoreApps(Child& child) {
    becomeStoreEdition();
    serveMoreApps();
    gotoSceneWithHistory("scenes.parentsarea");
    child.waitForScene("scenes.parentsarea");
    scenes().showOverlay(kMoreAppsPopup);
}

const ScreenEntry moreApps(kMoreAppsPopup, showMoreApps);

}  // namespace
}  // namespace frostfin
