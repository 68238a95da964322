#include "core/booksystem/sceneitems/games/sortandclassify/tidyup.h"

#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using sortandclassify::tidyup;

/// Pixels of a box's label for one of a thing's own picture, about: the label shows things at two thirds their size.
const std::vector<double> kLabelScales{0.42, 0.48, 0.54, 0.6, 0.66};

/// The box whose label shows the thing most alike, and the one that shows it least.
struct Choice {
    Ref<Image> likest, unlikest;
};

Choice lookAtBoxes(const std::vector<std::pair<Ref<Image>, Sight>>& boxes, const Ref<Image>& thing) {
    const Bitmap sought = pixelsShown(thing);
    std::vector<std::pair<double, Ref<Image>>> judged;
    for (const auto& [box, sight] : boxes) judged.emplace_back(sight.find(sought, kLabelScales).difference, box);
    std::ranges::sort(judged, {}, &std::pair<double, Ref<Image>>::first);
    return {judged.front().second, judged.back().second};
}

/// The things still lying about: shown, and at their full size.
std::vector<Ref<Group>> thingsLeft(const tidyup& game) {
    std::vector<Ref<Group>> left;
    for (const auto& object : game.pObjects)
        if (object.group->isShown() && object.group->xScale > 0.99) left.push_back(object.group);
    return left;
}

const Ref<Image>& pictureOf(const tidyup& game, const Ref<Group>& thing) {
    return std::ranges::find(game.pObjects, thing, &tidyup::Object::group)->picture;
}

void play(Child& child, tidyup& game) {
    // The boxes' closed pictures are what the child reads the labels from.
    std::vector<std::pair<Ref<Image>, Sight>> boxes;
    for (const auto& container : game.pContainers)
        boxes.emplace_back(container.closed, Sight(pixelsShown(container.closed)));
    bool mistaken = false;
    while (true) {
        child.waitFor([&] { return child.isGameOver() || (game.isInputOpen() && !thingsLeft(game).empty()); },
                      "things to tidy");
        if (child.isGameOver()) break;
        std::vector<Ref<Group>> left = thingsLeft(game);
        const Ref<Group> thing = child.whim.pick(left);
        const Choice choice = lookAtBoxes(boxes, pictureOf(game, thing));
        if (!mistaken) {
            mistaken = true;
            child.makeMistake([&] { child.drag(thing, choice.unlikest); });
            child.run(600ms);
            continue;
        }
        const int coins = gUsersManager->getCurrentUserCoins();
        child.drag(thing, choice.likest);
        child.expect(gUsersManager->getCurrentUserCoins() == coins + tidyup::kCoinsPerThing,
                     "a thing put in its box pays");
        child.run(500ms);
        child.expect(!thing->isShown(), "a thing put away is gone from the grass");
        if (thingsLeft(game).size() == 2) child.midPlay();
    }
}

const Autoplayer autoplayer("sortandclassify.tidyup", play);

}  // namespace
}  // namespace frostfin
