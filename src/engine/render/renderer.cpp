#include "engine/render/renderer.h"

#include <fstream>

#include "engine/display/screen.h"
#include "engine/render/painter.h"
#include "engine/render/rasteriser.h"

namespace frostfin {
namespace {

DrawList paintStage(const std::optional<Rect>& crop) {
    const Screen& view = screen();
    const Point origin = view.toPixels({});
    const Transform toPixels = Transform::of(origin, 0, 1 / view.contentScale(), 1 / view.contentScale());
    DrawList list{.width = static_cast<int>(view.pixels.width),
                  .height = static_cast<int>(view.pixels.height),
                  .area = toPixels(crop ? view.area().intersected(*crop) : view.area()).rounded(),
                  .ground = premultiplied(kBlack)};
    Painter(list, toPixels).drawObject(*stage());
    return list;
}

}  // namespace

Renderer::Renderer(platform::Window& window) : pWindow(window) {}

Renderer::~Renderer() {
    if (pRasteriser) pWindow.beginDrawing();
}

Rasteriser& Renderer::rasteriser() {
    pWindow.beginDrawing();
    if (!pRasteriser) pRasteriser = std::make_unique<Rasteriser>();
    return *pRasteriser;
}

bool Renderer::draw() {
    if (!buildFrame()) return false;
    rasterise();
    pWindow.present();
    return true;
}

bool Renderer::buildFrame() {
    DrawList frame = paintStage(pCrop);
    pIsShown = pIsShown && frame == pFrame;
    pFrame = std::move(frame);
    return !pIsShown;
}

void Renderer::rasterise() {
    pDrawCalls = rasteriser().drawToWindow(pFrame);
    pIsShown = true;
}

void Renderer::finish() {
    rasteriser().finish();
}

Bitmap Renderer::snapshot() {
    return render(paintStage(pCrop));
}

bool Renderer::screenshot(const std::filesystem::path& file) {
    const auto bytes = encodeImage(snapshot(), ImageFormat::png);
    return bytes && (std::ofstream(file, std::ios::binary) << *bytes << std::flush).good();
}

Bitmap Renderer::render(const DrawList& list) {
    return rasteriser().drawToBitmap(list);
}

}  // namespace frostfin
