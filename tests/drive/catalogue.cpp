/*
 * Lists the places found in the resources and steers a child to them. Autoplayers, screens and
 * unreached games enter themselves in the tables below through their constructors; the games and
 * book scenes are read from each book's XML. To open a place, `approach` goes to the map and on to
 * whatever the place comes over, and `enter` then picks the way in by the kind of place.
 */
#include "drive/catalogue.h"

#include "core/booksystem/bookmanager.h"
#include "core/config.h"
#include "core/globals.h"
#include "core/libs/scenechange.h"
#include "scenes/mainmenu.h"

namespace frostfin {
namespace {

constexpr Millis kLongestStory = 2min, kMapSettles = 600ms;

// This table and those below are statics inside functions, so each is built on its first use.
// Registering objects in other source files may be constructed before main in an unspecified order
// and still find their table.
std::map<std::string, Play>& autoplayers() {
    static std::map<std::string, Play> all;
    return all;
}

std::map<std::string, Ending>& endings() {
    static std::map<std::string, Ending> all;
    return all;
}

std::map<std::string, Audience>& audiences() {
    static std::map<std::string, Audience> all;
    return all;
}

std::vector<Place>& unreachedGames() {
    static std::vector<Place> all;
    return all;
}

struct Screen {
    Play enter, comesOver;
};

std::map<std::string, Screen>& screens() {
    static std::map<std::string, Screen> all;
    return all;
}

// Searches depth first and returns the first module that is not empty; a scene without a game
// gives an empty string, which makes it a screen and not a game.
std::string moduleIn(const XmlNode& element) {
    if (element.attribute("type") == "game") return element.attribute("gamemodule").value_or("");
    for (const XmlNode& child : element.children())
        if (std::string module = moduleIn(child); !module.empty()) return module;
    return {};
}

std::vector<Place> listBookPlaces(const std::filesystem::path& resources) {
    const platform::Files content({.resource = resources});
    // A file that is there must be whole, and a failure names it.
    const auto read = [&](const std::string& file, const std::string& root) {
        const auto text = content.read(file);
        try {
            const XmlNode document = xmlparser::ParseXmlText(text.value_or(""));
            // Only a file that is there needs the root. An absent one passes as empty text, so a
            // book may lack its scenes or its icons and still be listed.
            if (text && !document.child(root)) throw XmlError("there is no " + root);
            return document;
        } catch (const XmlError& error) {
            throw Failure(file + ": " + error.what());
        }
    };
    std::vector<Place> places;
    for (const auto& folder : std::filesystem::directory_iterator(resources / "books")) {
        const std::string book = folder.path().filename();
        const auto add = [&](const XmlNode& element, const std::string& module, bool isSpecial) {
            const std::string id = element.requiredAttribute("id");
            places.push_back({book + "/" + id, book, id, module, isSpecial});
        };
        if (const auto root = read("books/" + book + "/scenes.xml", "book").child("book"))
            for (const XmlNode& scene : root->children("scenes", "scene")) add(scene, moduleIn(scene), false);
        // An icon that names a scene opens it directly. The scene's name is kept as the module,
        // and isSpecial tells `enter` not to go through the book.
        for (const XmlNode& icon :
             read("resource/worldmap/" + book + "icons/icons.xml", "layer").children("layer", "icon"))
            if (const auto scene = icon.attribute("scene")) add(icon, *scene, true);
    }
    // Resources without the book have no such game either.
    for (const Place& game : unreachedGames())
        if (std::filesystem::exists(resources / "books" / game.book)) places.push_back(game);
    // A directory is read in no particular order; sorting keeps the list the same from run to run.
    std::ranges::sort(places, {}, &Place::name);
    return places;
}

void enterScene(Child& child, const std::string& name) {
    child.expect(isSceneRegistered(name), "there is a scene " + name);
    gotoSceneWithHistory(name, withFade());
    // The step lets the change begin. Without it, a wait for the change to end could be met while
    // the old scene is still there.
    child.step();
}

}  // namespace

Autoplayer::Autoplayer(const std::string& key, Play play, Ending ending, Audience audience) {
    autoplayers()[key] = std::move(play);
    endings()[key] = ending;
    audiences()[key] = audience;
}

const Play& Autoplayer::of(const std::string& key) {
    if (!autoplayers().contains(key)) throw Failure("no autoplayer for " + key);
    return autoplayers()[key];
}

Ending Autoplayer::endingOf(const std::string& key) {
    // Called for its Failure: an unknown key would otherwise be added by the [] below and answer
    // with the enum's first value.
    of(key);
    return endings()[key];
}

Audience Autoplayer::audienceOf(const std::string& key) {
    of(key);
    return audiences()[key];
}

UnreachedGame::UnreachedGame(Place place) {
    place.isReachable = false;
    unreachedGames().push_back(std::move(place));
}

ScreenEntry::ScreenEntry(const std::string& name, Play enter, Play comesOver) {
    screens()[name] = {std::move(enter), std::move(comesOver)};
}

std::vector<Place> listGames(const std::filesystem::path& resources) {
    std::vector<Place> games = listBookPlaces(resources);
    std::erase_if(games, [](const Place& place) { return !place.isGame(); });
    return games;
}

std::vector<Place> listPlaces(const std::filesystem::path& resources) {
    std::vector<Place> places = listBookPlaces(resources);
    // Only the name is filled in: no book makes `enter` look among the screens, and no module
    // means that it is no game.
    for (const auto& [name, enter] : screens()) places.push_back({name});
    return places;
}

// The result follows the order of the names, and a name given twice is visited twice.
std::vector<Place> choose(std::vector<Place> places, const std::vector<std::string>& names) {
    if (names.empty()) return places;
    std::vector<Place> chosen;
    for (const std::string& name : names) {
        const auto found = std::ranges::find(places, name, &Place::name);
        if (found == places.end()) throw Failure("there is no " + name);
        chosen.push_back(*found);
    }
    return chosen;
}

void goToMap(Child& child) {
    const std::string map = "scenes.mainmenu";
    gConfig->pIsFirst = false;
    // A game that was already on its way may overtake the first try.
    const auto arrive = [&] {
        if (scenes().isChanging()) return false;
        if (scenes().currentName() == map && !scenes().overlay()) return true;
        // Asks again whenever no change is under way and the map is not there alone. Arrival is
        // noticed by a later call, hence the false.
        gotoSceneWithHistory(map);
        return false;
    };
    child.waitFor(arrive, map);
}

WorldMap& waitForMapInput(Child& child) {
    // Looks the scene up afresh at each call and gives null while another scene is current, so no
    // pointer is kept across a scene change.
    const auto map = [] { return dynamic_cast<mainmenu*>(scenes().current()); };
    child.waitFor([&] { return map() && !scenes().isChanging() && map()->map().takesInput(); },
                  "the world map to take input", kLongestStory);
    child.run(kMapSettles);
    return map()->map();
}

void open(Child& child, const Place& place) {
    approach(child, place);
    enter(child, place);
}

void approach(Child& child, const Place& place) {
    goToMap(child);
    // Games have no entry as a rule and are then entered from the map itself.
    const auto entry = screens().find(place.name);
    if (entry != screens().end() && entry->second.comesOver) entry->second.comesOver(child);
}

void enter(Child& child, const Place& place) {
    if (place.book.empty()) {
        const auto entry = screens().find(place.name);
        if (entry != screens().end() && entry->second.enter)
            entry->second.enter(child);
        else if (place.name != scenes().currentName())
            enterScene(child, place.name);
    } else {
        // The book comes first, as the id given to gotoScene is looked for in the loaded book.
        child.expect(gBookManager->loadBook(place.book), "the book " + place.book + " loads");
        if (place.isSpecial) {
            enterScene(child, place.module);
        } else {
            gBookManager->gotoScene(place.id);
            child.step();
            // Book scenes share this one scene name, so the wait is for it and not for the place's
            // id.
            child.waitForScene("core.booksystem.scenes.bookscene");
        }
    }
    child.waitFor([] { return !scenes().isChanging(); }, place.name + " to open");
}

}  // namespace frostfin
