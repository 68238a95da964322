// A capture records the draw list at once and turns it into pixels only when they are needed,
// so a game that takes captures still runs without GL for as long as nothing is drawn.
#include <variant>

#include "engine/display/image.h"
#include "engine/display/screen.h"
#include "engine/engine.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace frostfin {
namespace {

// Clamps the result to 1 at least and Bitmap::kLargestSide at most, so an empty region still gets
// a valid bitmap. At 0.5 units a pixel, 100 units give 200 pixels, while 0.2 units round to 0 and
// become 1.
int pixelsAlong(double units) {
    const double pixels = std::round(units / screen().contentScale());
    return pixels >= 1 ? static_cast<int>(std::min<double>(pixels, Bitmap::kLargestSide)) : 1;
}

// The closure shares one variant that starts as the draw list and becomes the bitmap on the first
// call, so later calls return the stored pixels without rendering again.
std::shared_ptr<Texture> textureOf(DrawList list) {
    const Size size = list.area.size();
    const auto content = std::make_shared<std::variant<DrawList, Bitmap>>(std::move(list));
    return std::make_shared<Texture>(size, [content] {
        if (const auto* recorded = std::get_if<DrawList>(&*content)) *content = engine().renderer().render(*recorded);
        return std::get<Bitmap>(*content);
    });
}

Ref<Image> capture(const Rect& region, Color ground, const std::function<void(Painter&)>& paint) {
    const int width = pixelsAlong(region.width()), height = pixelsAlong(region.height());
    DrawList list{.width = width, .height = height, .area = Rect(0, 0, width, height), .ground = premultiplied(ground)};
    // Guards the divisions below; an empty region leaves just the ground colour.
    if (region.width() > 0 && region.height() > 0) {
        // The region's corner moves to the origin first, then scales by the rounded pixel count:
        // 10.4 units on 10 pixels scale by about 0.96, so the region fills the bitmap exactly.
        Painter painter(list, Transform{.a = width / region.width(), .d = height / region.height()} *
                                  Transform{.tx = -region.left, .ty = -region.top});
        paint(painter);
    }
    const auto texture = textureOf(std::move(list));
    // The image joins the stage only after painting, so it never appears in its own capture.
    return make<Image>({}, texture, texture->size());
}

}  // namespace

Ref<Image> captureRegion(const Rect& region) {
    return capture(region, kBlack, [](Painter& painter) { painter.drawObject(*stage()); });
}

Ref<Image> captureObject(const Ref<DisplayObject>& object, std::optional<Rect> region) {
    return capture(region.value_or(object->localBounds().value_or(Rect{})), kTransparent,
                   [&](Painter& painter) { painter.drawInPlace(*object); });
}

}  // namespace frostfin
