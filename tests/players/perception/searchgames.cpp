#include "core/booksystem/sceneitems/games/perception/findit.h"
#include "core/booksystem/sceneitems/games/perception/findthedifferences.h"
#include "core/globals.h"
#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "engine/render/bitmap.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using perception::findit;
using perception::findthedifferences;

void tapAndEarn(Child& child, Point place) {
    const int coins = gUsersManager->getCurrentUserCoins();
    child.tap(place);
    child.expect(gUsersManager->getCurrentUserCoins() == coins + 15, "a find pays 15 coins");
    child.run(1500ms);
}

template <class Game, void (*search)(Child&, Game&)>
void play(Child& child, Game& game) {
    child.waitForTurn();
    const Rect picture = game.pBackgroundImage->contentBounds();
    child.makeMistake([&] { child.tap(Point{picture.centre().x, picture.top + 200}); });
    for (; !child.isGameOver(); child.waitForTurn()) {
        search(child, game);
        child.expect(game.pGameFinished, "the round ends when nothing is left to find");
    }
}

/// Where the picture shows the thing on the icon: the icon's ground left out, at any size that a thing may have there.
Point lookFor(const Ref<Image>& icon, const Ref<Image>& picture) {
    constexpr double kSmallest = 60, kLargest = 250, kStep = 1.1;  // content units across the thing
    Bitmap thing = pixelsShown(icon);
    clearGround(thing);
    const Rect extent = opaqueExtent(thing);
    const Bitmap scene = pixelsShown(picture);
    const double pixelsPerUnit = scene.width / picture->contentBounds().width();
    std::vector<double> scales;
    for (double across = kSmallest; across <= kLargest; across *= kStep)
        scales.push_back(across * pixelsPerUnit / std::max(extent.width(), extent.height()));

    const Likeness likeness = Sight(scene).find(thing, scales);
    const Point pixel = likeness.at(extent.centre());
    const Rect shown = picture->contentBounds();
    return {shown.left + pixel.x / pixelsPerUnit, shown.top + pixel.y / pixelsPerUnit};
}

/// Always looks for the icon that lies uppermost on the pile, since only that one can be seen.
void findObjects(Child& child, findit& game) {
    for (std::size_t top = game.pObjects.size(); top-- > 0;) {
        const Ref<Image> icon = game.pObjects[top].image;
        child.expect(icon->contentBounds().width() > 100, "the wanted icon is shown");
        tapAndEarn(child, lookFor(icon, game.pBackgroundImage));
        child.expect(icon->contentBounds().width() < 1, "a found icon leaves the pile");
        child.midPlay();
    }
}

/// Where the picture's left half looks unlike its right, in content coordinates.
std::vector<Point> compareHalves(const Ref<Image>& picture) {
    constexpr int kNoticeable = 120;  // the sum over red, green and blue
    const int apart = static_cast<int>(findthedifferences::kToTwin.x);
    const Bitmap bitmap = decodeImage(files().read(picture->file()).value()).value();
    std::vector<Point> spots;
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x + apart < bitmap.width; ++x) {
            const Pixel left = bitmap.at(x, y), right = bitmap.at(x + apart, y);
            if (std::abs(left.r - right.r) + std::abs(left.g - right.g) + std::abs(left.b - right.b) > kNoticeable)
                spots.push_back(picture->localToContent({x - bitmap.width / 2.0, y - bitmap.height / 2.0}));
        }
    return spots;
}

/// Taps any spot that differs, in either half, until markers cover them all.
void findDifferences(Child& child, findthedifferences& game) {
    std::vector<Point> spots = compareHalves(game.pBackgroundImage);
    while (!spots.empty()) {
        tapAndEarn(child, child.whim.pick(spots) + findthedifferences::kToTwin * child.whim.between(0, 1));
        for (const auto& difference : game.pDifferences)
            if (const Ref<Image> marker = difference.markers.front(); marker->isShown())
                std::erase_if(spots, [marked = marker->contentBounds()](Point spot) { return marked.contains(spot); });
        child.midPlay();
    }
}

const Autoplayer finder("perception.findit", play<findit, findObjects>);
const Autoplayer comparer("perception.findthedifferences", play<findthedifferences, findDifferences>);

}  // namespace
}  // namespace frostfin
