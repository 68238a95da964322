/*
 * Plays a game of animals and habitats by dragging each animal onto the picture of its home. The
 * home comes from a table of the child's own, looked up by the animal's id, and the picture is
 * found by the image file that it shows; what the game stores beside each picture is passed over.
 * Each round reads the animal afresh, drags it home and compares the coins before and after.
 */
#include "core/booksystem/sceneitems/games/sortandclassify/putonthecorrectgroup.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "engine/display/image.h"

namespace frostfin {
namespace {

using sortandclassify::putonthecorrectgroup;

/// What a child knows of where each animal lives, by what its picture shows: fields and woods, water, or snow.
const std::map<std::string, std::string> kHomes{
    {"oso", "forest"},      {"cervatillo", "forest"}, {"zorro", "forest"},     {"alce", "forest"},
    {"mapache", "forest"},  {"buho", "forest"},       {"koala", "forest"},     {"panda", "forest"},
    {"gorila", "forest"},   {"jaguar", "forest"},     {"mono", "forest"},      {"tigre", "forest"},
    {"perezoso", "forest"}, {"girafa", "savanna"},    {"elefante", "savanna"}, {"leon", "savanna"},
    {"zebra", "savanna"},   {"pollito", "farm"},      {"vaca", "farm"},        {"perro", "farm"},
    {"caballo", "farm"},    {"oveja", "farm"},        {"cerdo", "farm"},       {"gallo", "farm"},
    {"rana", "lake"},       {"cisne", "lake"},        {"cocodrilo", "lake"},   {"delfin", "sea"},
    {"pez", "sea"},         {"pulpo", "sea"},         {"tortuga", "sea"},      {"pinguino", "ice"},
    {"osopolar", "ice"},    {"morsa", "ice"}};

/// What a habitat's picture shows, from the picture itself.
std::string shownIn(const Ref<DisplayObject>& picture) {
    // The first image directly in the group decides; its file name without folder and extension,
    // as "forest" from "forest.png", must equal a home in the table.
    for (const auto& child : picture.as<Group>()->children())
        if (const auto image = child.as<Image>()) return std::filesystem::path(image->file()).stem().string();
    return {};
}

// With `wanted` false, this gives the first picture that shows some other habitat, for the wrong
// drop.
Ref<DisplayObject> pictureOf(const putonthecorrectgroup& game, const std::string& habitat, bool wanted) {
    for (const auto& [picture, _] : game.pBackgrounds)
        if ((shownIn(picture) == habitat) == wanted) return picture;
    throw Failure("no picture shows " + habitat);
}

void play(Child& child, putonthecorrectgroup& game) {
    bool mistaken = false;
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) {
        const std::string seen = game.pAnimal.value().id;
        // A new animal needs a row in kHomes, as at() below throws for an unknown id.
        child.expect(kHomes.contains(seen), "the animal is one that the child knows: " + seen);
        const std::string home = kHomes.at(seen);
        const Point animal = Child::centreOf(game.pObject);
        // exchange returns the old value, so only the first round has a wrong drop.
        if (!std::exchange(mistaken, true)) {
            child.makeMistake([&] { child.drag(animal, Child::centreOf(pictureOf(game, home, false))); });
            child.waitForTurn();
        }
        const int coins = gUsersManager->getCurrentUserCoins();
        // The centre is measured again, as the wrong drop may have moved the animal.
        child.drag(Child::centreOf(game.pObject), Child::centreOf(pictureOf(game, home, true)));
        child.midPlay();  // the animal at home, its coins on their way
        child.expect(gUsersManager->getCurrentUserCoins() == coins + putonthecorrectgroup::kCoins,
                     "an animal taken home pays");
        child.waitFor([&] { return game.pGameFinished || child.isGameOver(); }, "the round to end");
    }
}

const Autoplayer autoplayer("sortandclassify.putonthecorrectgroup", play);

}  // namespace
}  // namespace frostfin
