// The screen and what the user does to it: a GLES2 context, and raw events in window pixels.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace frostfin {

enum class TouchPhase { began, moved, ended, cancelled };
enum class Key { back, enter, backspace };

namespace platform {

/// How often a window is polled, which is once a frame.
inline constexpr int kPollsPerSecond = 30;

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

struct FingerEvent {
    TouchPhase phase;
    int finger;
    double x, y;
};
struct KeyEvent {
    Key key;
    bool down;
};
struct TextEvent {
    std::string text;
};
/// Gravity in g along the axes of the device held upright; the app itself runs in landscape.
struct TiltEvent {
    double xGravity = 0, yGravity = 0, zGravity = -1;
    bool isShake = false;
};
enum class WindowEvent { resized, exposed, suspended, resumed, closed };

using InputEvent = std::variant<FingerEvent, KeyEvent, TextEvent, TiltEvent, WindowEvent>;

class Window {
public:
    virtual ~Window() = default;

    virtual PixelSize size() const = 0;
    /// Everything that happened since the last call. Called once a frame.
    virtual std::vector<InputEvent> poll() = 0;
    /// Makes the GL context current. The headless side makes it only now, so runs that never draw need no GL.
    virtual void beginDrawing() = 0;
    /// How many presents ago the picture in the back buffer was drawn: 1 when it still holds the last frame, 0 when
    /// nothing can be said of it. Asked after `beginDrawing`, before drawing.
    virtual int bufferAge() = 0;
    virtual void present() = 0;

    virtual void setKeyboardShown(bool shown) = 0;
    virtual void setIdleTimer(bool on) = 0;
    virtual void setAccelerometerRate(int perSecond) = 0;
};

}  // namespace platform
}  // namespace frostfin
