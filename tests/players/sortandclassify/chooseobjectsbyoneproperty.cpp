// Choose by one property: the child reads the colour's name and takes every thing that shows that colour. It sees a
// thing's colour in its pixels, as the hue that most of its coloured pixels share.
#include "core/booksystem/sceneitems/games/sortandclassify/chooseobjectsbyoneproperty.h"
#include "drive/catalogue.h"
#include "support/likeness.h"

namespace frostfin {
namespace {

using sortandclassify::chooseobjectsbyoneproperty;

struct Colour {
    std::vector<std::string> names;  // as the six languages write it
    double hue;                      // in degrees
};

// What a child knows of the colours and their names, with the hues of these pictures' bright colours.
const std::vector<Colour> kColours{
    {{"RED", "ROJO", "VERMELHO", "ROSSO", "ROT", "КРАСНЫЙ"}, 0},
    {{"YELLOW", "AMARILLO", "AMARELO", "GIALLO", "GELB", "ЖЁЛТЫЙ"}, 45},
    {{"GREEN", "VERDE", "GRÜN", "ЗЕЛЁНЫЙ"}, 85},
    {{"BLUE", "AZUL", "BLU", "BLAU", "СИНИЙ"}, 205},
    {{"PURPLE", "MORADO", "ROXO", "VIOLA", "LILA", "ФИОЛЕТОВЫЙ"}, 290},
};

double hueDistance(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360);
    return std::min(d, 360 - d);
}

/// The colour nearest to the hue that most of the picture's vivid pixels have.
std::size_t colourOf(const Ref<Image>& picture) {
    const Bitmap pixels = pixelsShown(picture);
    std::array<double, 72> hues{};
    for (const Pixel& pixel : pixels.pixels) {
        if (pixel.a < 200) continue;
        const double r = pixel.r / 255.0, g = pixel.g / 255.0, b = pixel.b / 255.0;
        const double high = std::max({r, g, b}), low = std::min({r, g, b});
        if (high < 0.25 || high - low < 0.3 * high) continue;  // dark, or grey and white
        double hue = high == r   ? 60 * (g - b) / (high - low)
                     : high == g ? 120 + 60 * (b - r) / (high - low)
                                 : 240 + 60 * (r - g) / (high - low);
        if (hue < 0) hue += 360;
        hues[static_cast<std::size_t>(hue / 5) % hues.size()] += high - low;
    }
    const double peak = 5 * static_cast<double>(std::ranges::max_element(hues) - hues.begin()) + 2.5;
    return static_cast<std::size_t>(
        std::ranges::min_element(kColours, {}, [&](const Colour& colour) { return hueDistance(colour.hue, peak); }) -
        kColours.begin());
}

std::size_t colourNamed(Child& child, const std::string& word) {
    for (std::size_t i = 0; i < kColours.size(); ++i)
        if (std::ranges::find(kColours[i].names, word) != kColours[i].names.end()) return i;
    child.expect(false, "the word names a colour: " + word);
    return 0;
}

void play(Child& child, chooseobjectsbyoneproperty& game) {
    child.waitForTurn();
    const auto pictures = [&](bool ofTheColour) {
        const std::size_t named = colourNamed(child, game.pText->text());
        std::vector<Ref<Image>> chosen;
        for (const auto& picture : game.pObjects)
            if (picture.image->xScale > 0.5 && (colourOf(picture.image) == named) == ofTheColour)
                chosen.push_back(picture.image);
        return chosen;
    };
    if (const auto others = pictures(false); !others.empty()) child.makeMistake([&] { child.tap(others.front()); });
    for (int round = 1; round <= game.pIterations; ++round) {
        child.waitForTurn();
        child.expect(game.pIteration == round && !child.isGameOver(), "only every thing of the colour ends a round");
        const auto wanted = pictures(true);
        child.expect(!wanted.empty(), "something shows the colour");
        for (const auto& picture : wanted) {
            if (round == 2) child.midPlay();
            child.tap(picture);
            child.run(300ms);
        }
        child.waitFor([&] { return game.pIteration > round || child.isGameOver(); }, "the next round");
    }
}

const Autoplayer autoplayer("sortandclassify.chooseobjectsbyoneproperty", play);

}  // namespace
}  // namespace frostfin
