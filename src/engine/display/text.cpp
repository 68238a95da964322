#include "engine/display/text.h"

#include "engine/display/fonts.h"
#include "engine/display/screen.h"
#include "engine/render/painter.h"

namespace frostfin {
namespace {

constexpr double kMostStretch = 1.25;  // of a raster while the scale is changing
constexpr double kSmallestType = 0.5;  // in pixels: a text that is shrunk to nothing must leave no speck
constexpr double kHeadroom = 1.5;      // for a text that is growing

bool isSameScale(double a, double b) {
    return std::abs(a - b) <= 1e-4 * a;
}

}  // namespace

Text::Text(TextOptions options) : pOptions(std::move(options)) {
    color = pOptions.color;
    setPosition({pOptions.x, pOptions.y});
    pFont = fonts().find(pOptions.font);
    layOut();
}

void Text::setText(std::string text) {
    if (text == pOptions.text) return;
    pOptions.text = std::move(text);
    layOut();
}

void Text::setFontSize(double size) {
    pOptions.fontSize = size;
    layOut();
}

void Text::layOut() {
    const Size box{pOptions.width, pOptions.height};
    pLayout = pFont ? pFont->layOut(pOptions.text, pOptions.fontSize, box, pOptions.align) : TextLayout{.size = box};
    pRaster = {};
}

std::optional<Rect> Text::localBounds() const {
    return Rect::around({}, pLayout.size);
}

/// A text at rest gets a raster that matches the screen pixel for pixel. One whose scale is changing makes do
/// with the raster it has for as long as that is fine enough.
double Text::rasterScaleFor(const Painter& painter) const {
    const double wanted = painter.pixelScale();
    const bool isChanging =
        pRaster.scale > 0 && now() - pLastDrawn < 1.5 * kFrameTime && !isSameScale(wanted, pLastScale);
    pLastScale = wanted;
    pLastDrawn = now();

    if (!isChanging) return isSameScale(wanted, pRaster.scale) ? pRaster.scale : wanted;
    if (wanted <= pRaster.scale * kMostStretch) return pRaster.scale;
    return std::max(wanted * kHeadroom, 1 / screen().contentScale());
}

void Text::draw(Painter& painter) const {
    if (pLayout.fontSize * painter.pixelScale() < kSmallestType) return;
    const Rect bounds = *localBounds();
    if (!pFont || !painter.sees(bounds.inset(-pLayout.fontSize, -pLayout.fontSize))) return;
    if (const double scale = rasterScaleFor(painter); scale != pRaster.scale) pRaster = pFont->raster(pLayout, scale);
    painter.lettering(pRaster.texture, Transform{.tx = bounds.left, .ty = bounds.top}(pRaster.area), color);
}

Ref<Text> newText(const Ref<Group>& parent, TextOptions options) {
    const auto& constructor = fonts().textConstructor;
    return constructor ? constructor(parent, std::move(options)) : make<Text>(parent, std::move(options));
}

void setTextConstructor(std::function<Ref<Text>(const Ref<Group>&, TextOptions)> constructor) {
    fonts().textConstructor = std::move(constructor);
}

}  // namespace frostfin
