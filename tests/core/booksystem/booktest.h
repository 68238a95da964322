// The fixture of the book engine's tests: the app with the fixture book loaded, on a screen wide enough for side bars.
#pragma once

#include "core/apptest.h"
#include "core/booksystem/bookmanager.h"
#include "core/booksystem/scenes/bookscene.h"
#include "core/booksystem/soundmanager.h"
#include "core/config.h"
#include "fixturegame.h"

namespace frostfin {

class BookTest : public AppTest {
protected:
    static inline const std::string kFolder = "books/fixture/";

    BookTest() : AppTest("fixture-resources", {1625, 750}) {
        twotaps::journal.clear();
        start();
        gBookManager->loadBook("fixture");
    }

    static XmlNode xml(const std::string& text) { return xmlparser::ParseXmlText(text).children().at(0); }
    static std::string game(const std::string& id, const std::string& attributes = "") {
        return fmt::format("<item type='game' gamemodule='fixture.twotaps' id='{}' {}/>", id, attributes);
    }
    static std::string dot(const std::string& id, const std::string& attributes = "", const std::string& inside = "") {
        return fmt::format("<item type='image' id='{}' {}><file>dot.png</file>{}</item>", id, attributes, inside);
    }

    /// Steps until a new visit of a book scene is on screen.
    void awaitScene() {
        runUntil([] { return scenes().currentName() == "core.booksystem.scenes.loading"; });
        ASSERT_TRUE(runUntil([] { return dynamic_cast<bookscene*>(scenes().current()) && !scenes().isChanging(); }));
    }
    void open(const std::string& sceneId) {
        gBookManager->gotoScene(sceneId);
        awaitScene();
    }
    /// Adds the scene "test" to the book and opens it.
    void openScene(const std::string& attributes, const std::string& content) {
        gBookManager->pScenes.push_back(
            {"test", "bookscene",
             xml(fmt::format("<scene id='test' type='bookscene' {}>{}</scene>", attributes, content))});
        open("test");
    }
    void openPage(const std::string& items, const std::string& besideLayers = "") {
        openScene("", fmt::format("<pages><page/></pages><layers><layer>{}</layer></layers>{}", items, besideLayers));
    }

    static bookscene& scene() { return dynamic_cast<bookscene&>(*scenes().current()); }
    /// Runs the calls, such as "(show,[a])", on the page that is open.
    static void act(const std::string& call) {
        for (const auto& action : parseActions({}, "do:" + call))
            scene().getActionsManager().processEvent(nullptr, action);
    }
    template <class T = sceneitemabstract>
    static Ref<T> item(const std::string& id) {
        return scenelayer::findLiveItem(id).as<T>();
    }
    static Ref<Group> object(const std::string& id) { return item(id)->pDisplayGroup; }
    static Point centreOf(const std::string& id) { return object(id)->contentBounds().centre(); }
    static std::vector<std::string> takeJournal() { return std::exchange(twotaps::journal, {}); }

    void buildLayer(const std::string& items) {
        layer.emplace().build(xml("<layer id='l'>" + items + "</layer>"), "s", nullptr, kFolder);
    }

    std::optional<scenelayer> layer;
};

}  // namespace frostfin
