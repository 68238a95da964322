#include "core/booksystem/sceneitems/games/nature/photosafari.h"

#include "core/usersmanagement/usersmanager.h"
#include "drive/catalogue.h"
#include "engine/display/screen.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using nature::photosafari;

constexpr int kSeenEnough = 2500;  // pixels of an animal that must show before it is worth a photo
constexpr int kUnlike = 60;        // the sum over red, green and blue at which two pixels differ

bool unlike(const Pixel& a, const Pixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > kUnlike;
}

/// The points of the screen where an animal is seen, with the colours seen there.
struct Sighting {
    std::vector<std::pair<Point, Pixel>> seen;
    Point aim;
};

/// What the screen shows of the animal: where the screen changes when the animal is not there.
std::optional<Sighting> sight(const Ref<Skeleton>& figure) {
    const Rect screenArea = screen().area();
    Rect bounds = figure->contentBounds();
    bounds = {std::max(bounds.left, screenArea.left), std::max(bounds.top, screenArea.top),
              std::min(bounds.right, screenArea.right), std::min(bounds.bottom, screenArea.bottom)};
    if (bounds.width() < 20 || bounds.height() < 20) return {};
    Ref<Image> with = captureRegion(bounds);
    figure->isVisible = false;
    Ref<Image> without = captureRegion(bounds);
    figure->isVisible = true;
    const Bitmap shown = pixelsShown(with), behind = pixelsShown(without);
    with->removeSelf();
    without->removeSelf();

    Sighting sighting;
    Point sum;
    const double across = bounds.width() / shown.width, down = bounds.height() / shown.height;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x)
            if (unlike(shown.at(x, y), behind.at(x, y))) {
                const Point point{bounds.left + (x + 0.5) * across, bounds.top + (y + 0.5) * down};
                sighting.seen.emplace_back(point, shown.at(x, y));
                sum = sum + point;
            }
    if (sighting.seen.size() < kSeenEnough) return {};
    // The seen point nearest the middle of what is seen, so that the finger lands on the animal.
    const Point middle = sum * (1.0 / sighting.seen.size());
    sighting.aim = std::ranges::min(sighting.seen, {}, [&](const auto& each) {
                       const Point d = each.first - middle;
                       return d.x * d.x + d.y * d.y;
                   }).first;
    return sighting;
}

/// The card shows the wanted animal's picture, whose name is the animal's.
std::string wantedAnimal(const photosafari& game) {
    const std::string& file = game.pSolutionIcon->file();
    const std::size_t slash = file.find_last_of('/') + 1;
    return file.substr(slash, file.find_last_of('.') - slash);
}

/// The photo shows most of what the child saw of the animal.
void checkPhoto(Child& child, const photosafari& game, const Sighting& sighting, const std::string& animal) {
    child.expect(game.pLastPhoto && game.pLastPhoto->animal == animal, "the photo is of the animal tapped");
    const Ref<Image>& picture = game.pLastPhoto->picture;
    const Rect shown = picture->contentBounds();
    const Bitmap pixels = pixelsShown(picture);
    std::size_t alike = 0;
    for (const auto& [point, colour] : sighting.seen) {
        const int x = static_cast<int>((point.x - shown.left) / shown.width() * pixels.width);
        const int y = static_cast<int>((point.y - shown.top) / shown.height() * pixels.height);
        if (x >= 0 && y >= 0 && x < pixels.width && y < pixels.height && !unlike(pixels.at(x, y), colour)) ++alike;
    }
    child.expect(alike * 2 > sighting.seen.size(), "the photo shows the animal");
}

/// Waits for an animal that the test accepts to show well, and photographs it.
void photograph(Child& child, photosafari& game, const std::function<bool(const std::string&)>& wanted) {
    std::optional<Sighting> sighting;
    std::string animal;
    child.waitFor(
        [&] {
            for (const auto& shown : game.pTrash)
                if (wanted(shown.animal.id) && (sighting = sight(shown.animal.figure))) {
                    animal = shown.animal.id;
                    return true;
                }
            return false;
        },
        "an animal to photograph", 60s);
    child.tap(sighting->aim);
    checkPhoto(child, game, *sighting, animal);
}

void play(Child& child, photosafari& game) {
    child.waitForTurn();
    child.makeMistake(
        [&] { photograph(child, game, [&](const std::string& id) { return id != wantedAnimal(game); }); });
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) {
        const std::string wanted = wantedAnimal(game);
        const int coins = gUsersManager->getCurrentUserCoins();
        photograph(child, game, [&](const std::string& id) { return id == wanted; });
        child.expect(gUsersManager->getCurrentUserCoins() == coins + 8, "a photo of the wanted animal pays 8 coins");
        child.run(1000ms);
        child.midPlay();
    }
}

const Autoplayer autoplayer("nature.photosafari", play);

}  // namespace
}  // namespace frostfin
