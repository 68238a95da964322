// What only the store editions show, on fixtures served by the scripted network: the world map with its more-apps
// button, the more-apps popup (also offline) and the video channel.
#include <array>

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

constexpr std::array<const char*, 6> kLanguages = {"en", "es", "pt", "it", "de", "ru"};

/// The apps of the maker's list, each with the icon that it shows and its title in each of the languages.
struct ListedApp {
    const char *id, *icon;
    std::array<const char*, kLanguages.size()> title;
};

// clang-format off
constexpr ListedApp kListedApps[] = {
    {"bearband", "oso", {"Bear's Band", "La banda del oso", "A banda do urso", "La banda dell'orso", "Die Bärenband",
                         "Оркестр медведя"}},
    {"penguinpuzzles", "pinguino", {"Penguin Puzzles", "Puzles del pingüino", "Quebra-cabeças do pinguim",
                                    "Puzzle del pinguino", "Pinguin-Puzzles", "Головоломки пингвина"}},
    {"oceansounds", "delfin", {"Ocean Sounds", "Sonidos del mar", "Sons do mar", "Suoni del mare", "Klänge des Meeres",
                               "Звуки океана"}},
    {"foxfarm", "zorro", {"Fox on the Farm", "El zorro en la granja", "A raposa na fazenda", "La volpe in fattoria",
                          "Der Fuchs auf dem Bauernhof", "Лиса на ферме"}},
    {"jungledots", "mono", {"Jungle Dot to Dot", "Une los puntos en la selva", "Ligue os pontos na selva",
                            "Unisci i puntini nella giungla", "Punkte verbinden im Dschungel", "Точки в джунглях"}},
    {"koalacount", "koala", {"Counting with Koala", "Cuenta con el koala", "Contando com o coala",
                             "Contiamo con il koala", "Zählen mit dem Koala", "Считаем с коалой"}},
    {"owlnight", "buho", {"Owl's Night Sky", "El cielo del búho", "O céu da coruja", "Il cielo del gufo",
                          "Der Nachthimmel der Eule", "Ночное небо совы"}}};
// clang-format on

void serveMoreApps() {
    std::string list = "<moreapps>";
    for (const auto& [id, icon, title] : kListedApps) {
        std::string translations;
        for (std::size_t language = 0; language < kLanguages.size(); ++language)
            translations +=
                fmt::format(R"(<translation lang="{}">{}</translation>)", kLanguages[language], title[language]);
        list += fmt::format(
            R"(<app id="{}"><appbundleid>com.quillfox.{}</appbundleid><title>{}</title><icon active="1">{}</icon>)"
            R"(<googleplayurl>https://store.example/{}</googleplayurl></app>)",
            id, id, translations, servePicture(fmt::format("books/common/icons/{}.png", icon)), id);
    }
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

// Over the world map, in the child's language. The map was entered before the edition changed, and has no button: the
// popup covers where it would stand, and the figures of the bench are the popup's own.
void showMoreApps(Child&) {
    becomeStoreEdition();
    serveMoreApps();
    scenes().showOverlay(kMoreAppsPopup);
}

// On a device that is offline, where nothing is served.
void showMoreAppsOffline(Child&) {
    becomeStoreEdition();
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
const ScreenEntry moreApps(kMoreAppsPopup, showMoreApps),
    moreAppsOffline(std::string(kMoreAppsPopup) + "/offline", showMoreAppsOffline);
const ScreenEntry channel("scenes.youtubechannel", showChannel);

}  // namespace
}  // namespace frostfin
