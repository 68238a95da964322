// The colour slider as a child plays it: it holds the knob and slides it slowly along the track, watching the dark
// bird brighten, goes back to where the two birds looked most alike, lets go and presses the check button. The
// first time, it presses the button before it has moved the knob at all.
#include "core/booksystem/sceneitems/games/paintandcolor/setcolorwithslider.h"

#include "core/booksystem/sceneitems/elasticbutton.h"
#include "drive/catalogue.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using paintandcolor::setcolorwithslider;

constexpr int kLooks = 48;  // places along the track where the child stops to compare

Bitmap look(const Ref<DisplayObject>& object) {
    const Ref<Image> capture = captureObject(object);
    Bitmap pixels = pixelsShown(capture);
    capture->removeSelf();
    return pixels;
}

/// How unlike two pictures of one size look, over the pixels that both cover.
double unlikeness(const Bitmap& a, const Bitmap& b) {
    constexpr int kSamples = 40;
    double total = 0;
    int counted = 0;
    for (int i = 0; i < kSamples; ++i)
        for (int j = 0; j < kSamples; ++j) {
            const auto at = [&](const Bitmap& picture) {
                return picture.at((2 * i + 1) * picture.width / (2 * kSamples),
                                  (2 * j + 1) * picture.height / (2 * kSamples));
            };
            const Pixel p = at(a), q = at(b);
            if (p.a < 250 || q.a < 250) continue;
            total += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            ++counted;
        }
    if (counted == 0) throw Failure("the birds show nothing");
    return total / counted;
}

void check(Child& child, setcolorwithslider& game) {
    child.tap(game.pCheckButton->pDisplayGroup);
    child.waitFor([&] { return !game.isInputOpen() || child.isGameOver(); }, "the bird to be judged");
}

void play(Child& child, setcolorwithslider& game) {
    for (int round = 1; !child.isGameOver(); ++round) {
        child.waitForTurn();
        if (child.isGameOver()) break;
        if (round == 1) child.makeMistake([&] { check(child, game); });
        child.waitForTurn();

        const Point start = Child::centreOf(game.pSlider);
        const XmlNode slider = game.pItemXML.required("slider");
        const double from = game.pSlider->parent()->localToContent({slider.requiredNumber("leftlimit"), 0}).x;
        const double to = game.pSlider->parent()->localToContent({slider.requiredNumber("rightlimit"), 0}).x;

        // The bird to match keeps still while the other brightens: one look at it does for the round.
        const Bitmap reference = look(game.pReference);
        child.press(start);
        double best = from, bestUnlikeness = std::numeric_limits<double>::max();
        for (int i = 0; i <= kLooks; ++i) {
            const double x = from + (to - from) * i / kLooks;
            child.slideTo({x, start.y}, 60ms);
            const double unlike = unlikeness(reference, look(game.pObjectToTint));
            if (unlike < bestUnlikeness) best = x, bestUnlikeness = unlike;
            if (round == 2 && i == kLooks / 3) child.midPlay();
        }
        child.slideTo({best, start.y}, 400ms);
        child.lift();
        check(child, game);
        child.expect(child.isGameOver() || game.pIteration == round, "a bird like the other ends its round");
    }
}

const Autoplayer autoplayer("paintandcolor.setcolorwithslider", play);

}  // namespace
}  // namespace frostfin
