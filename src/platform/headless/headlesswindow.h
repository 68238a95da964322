// A window that nobody sees: a test pushes its events, and can read back the pixels drawn on it.
#pragma once

#include <optional>

#include "platform/glsurface.h"
#include "platform/window.h"

namespace frostfin::platform {

class HeadlessWindow final : public Window {
public:
    explicit HeadlessWindow(PixelSize size) : pSize(size) {}

    /// The event comes with the next poll.
    void push(InputEvent event) { pEvents.push_back(std::move(event)); }
    /// Changes the size and pushes the event that says so. What was drawn is lost; textures are kept.
    void resize(PixelSize size);

    PixelSize size() const override { return pSize; }
    std::vector<InputEvent> poll() override;
    void beginDrawing() override;
    /// Nothing is swapped, so the frame stays readable in the default framebuffer.
    int bufferAge() override { return 1; }
    void present() override { ++framesPresented; }

    void setKeyboardShown(bool shown) override { isKeyboardShown = shown; }
    void setIdleTimer(bool on) override { isIdleTimerOn = on; }
    void setAccelerometerRate(int perSecond) override { accelerometerRate = perSecond; }

    int framesPresented = 0;
    bool isKeyboardShown = false;
    bool isIdleTimerOn = true;
    int accelerometerRate = 0;

private:
    PixelSize pSize;
    std::vector<InputEvent> pEvents;
    std::optional<GlSurface> pSurface;
};

}  // namespace frostfin::platform
