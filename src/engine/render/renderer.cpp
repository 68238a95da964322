/*
 * Paints the stage into a draw list, compares it with the previous frame's and redraws only what
 * differs. A frame runs from building through rasterising to presenting; one without changes is
 * not presented, and its time goes to preparing pictures that may soon show. The changes of recent
 * frames are remembered, because the window may hand back a buffer that is several frames old.
 * Snapshots paint a list of their own and leave this state alone.
 */
#include "engine/render/renderer.h"

#include <fstream>

#include "engine/display/screen.h"
#include "engine/render/painter.h"
#include "engine/render/rasteriser.h"

namespace frostfin {
namespace {

constexpr std::size_t kOldestFrame = 4;  // that a window's back buffer may hold and still be drawn in part

DrawList paintStage(const std::optional<Rect>& crop) {
    const Screen& view = screen();
    const Point origin = view.toPixels({});
    // One stage unit covers 1 / contentScale pixels: two at a scale of 0.5.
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
    // The rasteriser is destroyed after this body and needs the GL context current for that.
    if (pRasteriser) pWindow.beginDrawing();
}

Rasteriser& Renderer::rasteriser() {
    // Comes before the creation, as the rasteriser's constructor already needs the context.
    pWindow.beginDrawing();
    if (!pRasteriser) pRasteriser = std::make_unique<Rasteriser>();
    return *pRasteriser;
}

bool Renderer::draw() {
    if (!buildFrame()) return prepareSoon(), false;
    rasterise();
    pWindow.present();
    return true;
}

void Renderer::invalidate() {
    // With nothing to compare against, the next frame has no list of changes and is drawn whole.
    pIsShown = false;
    pHistory.clear();
}

bool Renderer::buildFrame() {
    DrawList frame = paintStage(pCrop);
    // If the last frame built was never rasterised, the window lacks its changes, so a comparison
    // with it would miss them.
    if (pIsShown) {
        pChanged = changedRegion(pFrame, frame);
        pIsShown = pChanged.empty();
    } else {
        pChanged.clear();
    }
    pFrame = std::move(frame);
    return !pIsShown;
}

void Renderer::rasterise() {
    Rasteriser& drawer = rasteriser();
    // A back buffer that is several frames old needs what changed in each of them.
    const std::size_t age = std::max(pWindow.bufferAge(), 0);
    std::vector<Rect> region;
    // At age 1 this frame's changes are enough; age 3 adds the two newest history entries. Age 0,
    // or more than the history covers, leaves the region empty, which draws everything.
    if (!pChanged.empty() && age >= 1 && age - 1 <= pHistory.size()) {
        region = pChanged;
        for (std::size_t frame = 0; frame + 1 < age; ++frame) {
            // An empty entry stands for a frame drawn whole, whose changes are not known in parts.
            if (pHistory[frame].empty()) region.clear();
            if (region.empty()) break;
            region.insert(region.end(), pHistory[frame].begin(), pHistory[frame].end());
        }
    }
    std::vector<std::shared_ptr<Texture>> ready;
    // Each request is served once, and textures that have died since it was made drop out.
    for (const auto& texture : std::exchange(pReady, {}))
        if (auto alive = texture.lock()) ready.push_back(std::move(alive));
    const auto drawn = drawer.drawToWindow(pFrame, region, ready);
    pDrawCalls = drawn.drawCalls;
    pDrawnArea = 0;
    // Overlapping rectangles count once each, so the sum can exceed the window's area.
    for (const Rect& rect : drawn.isWhole ? std::vector{Rect(0, 0, pFrame.width, pFrame.height)} : region)
        pDrawnArea += rect.width() * rect.height();
    // Stored only after the loop above, which expects the newest entry to be the frame before this
    // one.
    pHistory.push_front(drawn.isWhole ? std::vector<Rect>{} : pChanged);
    if (pHistory.size() > kOldestFrame) pHistory.pop_back();
    pIsShown = true;
    pChanged.clear();
}

void Renderer::ready(const DisplayObject& object) {
    std::vector<std::shared_ptr<Texture>> textures;
    object.collectTextures(textures);
    // Held weakly until the next rasterised frame, so a request does not keep a texture alive.
    pReady.insert(pReady.end(), textures.begin(), textures.end());
}

int Renderer::uploads() const {
    return pRasteriser ? pRasteriser->uploads() : 0;
}

void Renderer::prepareSoon() {
    // Checked first so that an idle frame neither creates a rasteriser nor begins drawing
    // needlessly.
    if (pRasteriser && pRasteriser->isPreparing()) rasteriser().prepareSoon();
}

void Renderer::finish() {
    rasteriser().finish();
}

Bitmap Renderer::snapshot() {
    return render(paintStage(pCrop));
}

bool Renderer::screenshot(const std::filesystem::path& file) {
    const auto bytes = encodeImage(snapshot(), ImageFormat::png);
    // Flushing before the check lets a failed write show in the result; if encoding fails, no file
    // is opened.
    return bytes && (std::ofstream(file, std::ios::binary) << *bytes << std::flush).good();
}

Bitmap Renderer::render(const DrawList& list) {
    return rasteriser().drawToBitmap(list);
}

Bitmap Renderer::windowPixels() {
    return rasteriser().readWindow(pFrame.width, pFrame.height);
}

void Renderer::rasteriseWhole() {
    // Without a region the whole list is drawn; it is not presented, and the history stays as it
    // was.
    rasteriser().drawToWindow(pFrame);
}

}  // namespace frostfin
