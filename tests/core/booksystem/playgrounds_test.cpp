// What the built books promise a child between them: each game is reached from its map icon or from one button of
// one playground, never from two, and the playgrounds are of a size and a mixture that make them worth a visit.
#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

#include "core/libs/xmlparser.h"
#include "drive/catalogue.h"

namespace frostfin {
namespace {

struct World {
    std::map<std::string, std::vector<std::string>> playgrounds;  // by book: the ids of its buttons, in their order
    std::set<std::string> mapIcons;                               // "<book>/<id>"
    std::vector<Place> games;
};

XmlNode readXml(const platform::Files& content, const std::string& file) {
    const auto text = content.read(file);
    if (!text) throw std::runtime_error(file + " is missing");
    return xmlparser::ParseXmlText(*text);
}

void collectButtons(const XmlNode& node, std::vector<std::string>& ids) {
    static const std::regex kGoesTo(R"(gotoScene,\[\],\[([^\]]+)\])");
    std::smatch target;
    if (const auto actions = node.attribute("actions"); actions && std::regex_search(*actions, target, kGoesTo))
        ids.push_back(target[1]);
    for (const XmlNode& child : node.children()) collectButtons(child, ids);
}

World readWorld() {
    const std::filesystem::path resources = BUILT_RESOURCES;
    const platform::Files content({.resource = resources});
    World world{.games = listGames(resources)};
    for (const auto& folder : std::filesystem::directory_iterator(resources / "books")) {
        const std::string book = folder.path().filename();
        if (!std::filesystem::exists(folder.path() / "scenes.xml")) continue;  // the words and letters of all books
        for (const XmlNode& scene :
             readXml(content, "books/" + book + "/scenes.xml").child("book")->children("scenes", "scene"))
            if (scene.attribute("id") == "playground") collectButtons(scene, world.playgrounds[book]);
        for (const XmlNode& icon :
             readXml(content, "resource/worldmap/" + book + "icons/icons.xml").children("layer", "icon"))
            world.mapIcons.insert(icon.requiredAttribute("book") + "/" + icon.requiredAttribute("id"));
    }
    return world;
}

const World& world() {
    static const World read = readWorld();
    return read;
}

std::string kindOf(const Place& game) {
    return game.module.substr(0, game.module.find('.'));
}

TEST(PlaygroundsTest, EveryGameWithoutAnIconIsInExactlyOnePlayground) {
    std::map<std::string, int> buttons;
    for (const auto& [book, ids] : world().playgrounds)
        for (const std::string& id : ids) ++buttons[book + "/" + id];
    int forMakers = 0;
    for (const Place& game : world().games) {
        const bool isForChildren = Autoplayer::audienceOf(game.module) == Audience::children;
        const int expected = isForChildren && game.isReachable && !world().mapIcons.contains(game.name) ? 1 : 0;
        EXPECT_EQ(buttons[game.name], expected) << game.name;
        buttons.erase(game.name);
        forMakers += !isForChildren;
    }
    // A button that leads to no game of its book leads nowhere.
    EXPECT_THAT(buttons, testing::IsEmpty());
    // The dictionary's two screens, and no game that a child should find, are left out as the makers' own.
    EXPECT_EQ(forMakers, 2);
}

TEST(PlaygroundsTest, EachContinentHasAboutNineGamesOfMixedKinds) {
    std::map<std::string, const Place*> byName;
    for (const Place& game : world().games) byName[game.name] = &game;
    EXPECT_EQ(world().playgrounds.size(), 6u);
    for (const auto& [book, ids] : world().playgrounds) {
        std::map<std::string, int> kinds;
        for (const std::string& id : ids)
            if (const auto game = byName.find(book + "/" + id); game != byName.end()) ++kinds[kindOf(*game->second)];
        int commonest = 0;
        for (const auto& [kind, games] : kinds) commonest = std::max(commonest, games);
        const int count = int(ids.size());
        EXPECT_THAT(count, testing::AllOf(testing::Ge(7), testing::Le(11))) << book;
        // No more than a third of a playground's games are of one kind.
        EXPECT_LE(commonest, (count + 2) / 3) << book;
        EXPECT_GE(kinds.size(), 4u) << book;
    }
}

}  // namespace
}  // namespace frostfin
