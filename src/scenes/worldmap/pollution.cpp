/*
 * Paints the dirt on the world map: a hidden layer for each continent, made of a stain and that
 * continent's own kind of pollution, above a red rectangle over the whole map. The constructor
 * walks a table that pairs each continent with its stain and the function that fills the layer.
 * Later calls change only a layer's visibility and alpha, while the tint's alpha is left to
 * whoever holds pTint.
 */
#include "scenes/worldmap/pollution.h"

#include <fmt/core.h>

#include "core/libs/autosizedimage.h"
#include "engine/base/random.h"
#include "engine/display/pace.h"
#include "engine/display/shapes.h"
#include "engine/particles/emitter.h"
#include "scenes/worldmap/continenttable.h"
#include "scenes/worldmap/mapview.h"

namespace frostfin {
namespace {

struct Patch {
    Point pixel;  // of the world picture
    Size size;
};

// The pixel of the world picture that lies on the map's origin. Subtracting it turns pixels into
// map units: the tractor at (1771, 526) goes to (-15, -600).
constexpr Point kOriginPixel{1786, 1126};
/// The pictures are numbered from the last of these to the first.
constexpr Patch kRubbish[] = {{{692, 794}, {165, 112}}, {{1026, 524}, {225, 105}}, {{618, 519}, {220, 110}},
                              {{876, 870}, {197, 71}},  {{719, 385}, {217, 83}},   {{977, 655}, {221, 102}}};
constexpr Point kTractors[] = {{1771, 526}, {1964, 647}, {2000, 529}, {1898, 442}, {1720, 647}, {2051, 435}};
constexpr Patch kClouds[] = {{{2525, 589}, {506, 267}}, {{2558, 651}, {506, 267}}, {{2383, 751}, {506, 267}},
                             {{2667, 673}, {506, 268}}, {{2869, 745}, {506, 267}}, {{2603, 834}, {507, 267}},
                             {{2778, 845}, {507, 268}}, {{2508, 843}, {507, 268}}};

Ref<Image> addPicture(const Ref<Group>& layer, const std::string& file, Size size, Point place) {
    return newAutoSizedImage(layer, fmt::format("{}pollution/{}", kWorldMapFolder, file), size, place);
}

/// A cloud's drift along one axis.
struct Sway {
    int angle = rng().between(1, 360), amplitude = rng().between(5, 10), speed = rng().between(1, 5);

    double next() {
        // The angle wraps within 0 to 359: from 358 at speed 5 it goes on to 3. The cosine keeps
        // the drift within the amplitude, 10 units at most.
        angle = (angle + speed) % 360;
        return amplitude * std::cos(toRadians(angle));
    }
};

// The smog's drift and the fire are shown at a third of the frame rate, in the same frames, so that two frames in
// three are not drawn at all: slow drift needs no more, and the fire is small.
constexpr int kIdlePace = 3;  // frames

void wobble(DisplayObject& cloud) {
    // Each cloud has its own random sways, one for each axis. The drift is added to the home
    // position rather than to the current one, so it cannot add up and carry the cloud away.
    cloud.everyFrame([&cloud, home = cloud.position(), across = Sway{}, down = Sway{}]() mutable {
        // Both sways advance in every frame, even those where the cloud is not moved, so the pace
        // changes how often the drift is shown and not how fast it runs.
        const Point drift{across.next(), down.next()};
        if (isPacedFrame(kIdlePace)) cloud.setPosition(home + drift);
    });
}

void addRubbish(const Ref<Group>& layer) {
    // Counts down from 6, so the first heap in the table gets northamtrash6.png and the last
    // northamtrash1.png.
    std::size_t number = std::size(kRubbish);
    for (const Patch& heap : kRubbish)
        addPicture(layer, fmt::format("northamtrash{}.png", number--), heap.size, heap.pixel - kOriginPixel);
}

void addStumps(const Ref<Group>& layer) {
    addPicture(layer, "southamoverlay.png", {480, 860}, {-583, 267});
}

void addDrought(const Ref<Group>& layer) {
    if (const auto drought = addPicture(layer, "africaoverlay.png", {688, 912}, {169, -19})) drought->alpha = 0.7;
}

void addTractors(const Ref<Group>& layer) {
    for (const Point pixel : kTractors) addPicture(layer, "tractor.png", {117, 89}, pixel - kOriginPixel);
}

void addFire(const Ref<Group>& layer) {
    if (const auto fire = newEmitter(layer, "resource/particles/fire.json", {1350, 300})) fire->stepsEvery = kIdlePace;
}

void addSmog(const Ref<Group>& layer) {
    for (const Patch& patch : kClouds)
        if (const auto cloud = addPicture(layer, "cloud.png", patch.size, patch.pixel - kOriginPixel)) wobble(*cloud);
}

struct Layer {
    const char* continent;
    Patch stain;  // its sick land and murky coasts, beneath the rest
    void (*pollute)(const Ref<Group>&);
};

/// Back to front.
constexpr Layer kLayers[] = {
    {"northam", {{760, 610}, {1240, 900}}, addRubbish},  {"southam", {{1200, 1400}, {700, 1000}}, addStumps},
    {"africa", {{1950, 1130}, {900, 1100}}, addDrought}, {"europe", {{1940, 470}, {700, 640}}, addTractors},
    {"australia", {{3120, 1460}, {640, 640}}, addFire},  {"asia", {{2740, 700}, {1240, 1240}}, addSmog}};

}  // namespace

// Added before the layers, so the glow lies beneath the dirt. Being pure red and additive, it
// raises only the red of what is under it, and at alpha 0 adds nothing.
Pollution::Pollution(const Ref<Group>& map) : pTint(newRect(map, kMapBounds, {1, 0, 0})) {
    pTint->blendMode = BlendMode::add;
    pTint->alpha = 0;
    for (const auto& [continent, stain, pollute] : kLayers) {
        const Ref<Group> layer = pLayers[continent] = newGroup(map);
        layer->isVisible = false;
        layer->alpha = 0;
        addPicture(layer, fmt::format("{}stain.png", continent), stain.size, stain.pixel - kOriginPixel);
        pollute(layer);
    }
}

// Shows the dirt at once, without a fade. Here as in the two methods below, a name that is not in
// kLayers makes at() throw.
void Pollution::show(const std::string& continent) {
    pLayers.at(continent)->isVisible = true;
    pLayers.at(continent)->alpha = 1;
}

void Pollution::fadeIn(const std::string& continent) {
    pLayers.at(continent)->isVisible = true;
    pLayers.at(continent)->animate({.alpha = 1, .time = 300ms});
}

// The layer is left visible at alpha 0 and stays in pLayers, so it can be faded in again.
void Pollution::cleanUp(const std::string& continent) {
    pLayers.at(continent)->animate({.alpha = 0, .time = 3000ms});
}

}  // namespace frostfin
