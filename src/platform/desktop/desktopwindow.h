// The app's window on a desktop. The mouse is one more finger, Escape is the back key and the arrow keys tilt.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>

#include "platform/desktop/accelerometer.h"
#include "platform/glsurface.h"
#include "platform/window.h"

union SDL_Event;

namespace frostfin::platform {

class DesktopWindow final : public Window {
public:
    struct Options {
        std::string title;
        std::filesystem::path icon;
        PixelSize size{1280, 800};  // as the desktop counts; a high-DPI screen gives more pixels
        bool fullscreen = false;
    };

    explicit DesktopWindow(const Options& options);

    bool hasAccelerometer() const { return pAccelerometer.hasSensor(); }
    /// Sleeps until there is something to poll.
    void waitForEvent();

    PixelSize size() const override;
    std::vector<InputEvent> poll() override;
    void beginDrawing() override { pSurface.makeCurrent(); }
    int bufferAge() override;
    void present() override;

    void setKeyboardShown(bool shown) override;
    void setIdleTimer(bool on) override;
    void setAccelerometerRate(int perSecond) override { pAccelerometer.setRate(perSecond); }

private:
    using Pointer = std::pair<std::int64_t, std::int64_t>;  // a device, and one of its fingers

    void translate(const SDL_Event& event);
    void onWindowChange(int change);
    void onKey(int key, bool down, bool repeated);
    void onMouse(TouchPhase phase, int x, int y);
    /// The position is in parts of the window, from 0 to 1.
    void onPointer(TouchPhase phase, Pointer pointer, double x, double y);
    int freeFingerNumber() const;
    void cancelTouches();
    void setSuspended(bool suspended);
    /// Learns whether the back buffer can be drawn on in part, which needs what it held to be known.
    void watchBackBuffer();

    GlSurface pSurface;
    Accelerometer pAccelerometer;
    std::map<Pointer, FingerEvent> pFingers;  // the last event of each that is down
    bool pSuspended = false;
    bool pKeepsFrame = false;  // a swap leaves the back buffer as it was
    void* pDisplay = nullptr;
    void* pDrawable = nullptr;
    void (*pQuerySurface)() = nullptr;  // eglQuerySurface, where the driver tells a buffer's age
    std::vector<InputEvent> pEvents;
};

}  // namespace frostfin::platform
