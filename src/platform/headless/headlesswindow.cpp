/*
 * Hands over queued events on poll, and creates its surface only at the first drawing, so a test
 * that never draws needs no GL.
 */
#include "platform/headless/headlesswindow.h"

#include <utility>

namespace frostfin::platform {

void HeadlessWindow::resize(PixelSize size) {
    pSize = size;
    if (pSurface) pSurface->reopen(size);
    push(WindowEvent::resized);
}

std::vector<InputEvent> HeadlessWindow::poll() {
    return std::exchange(pEvents, {});
}

void HeadlessWindow::beginDrawing() {
    if (!pSurface) pSurface.emplace(GlSurface::Kind::offscreen, pSize);
    pSurface->makeCurrent();
}

}  // namespace frostfin::platform
