/*
 * Turns SDL's events and the tilt readings into the app's own input events. poll() empties SDL's
 * queue through translate(), whose handlers append to pEvents, then adds the tilt readings and
 * hands over the whole list. Mouse and touch meet in onPointer(), which keeps the last event of
 * each pointer that is down; cancelTouches() ends those touches from that record when focus is
 * lost or the window is suspended. The constructor also finds out what a swap does to the back
 * buffer, and bufferAge() answers from that.
 */
#include "platform/desktop/desktopwindow.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string_view>
#include <utility>

namespace frostfin::platform {
namespace {

constexpr PixelSize kSmallestWindow{320, 200};
constexpr int kLongestSleepMs = 500;  // a request to terminate does not wake SDL by itself

void setIcon(SDL_Window* window, const std::filesystem::path& file) {
    // SDL copies the picture, so the surface may be freed on return. A file that does not load
    // leaves the window's icon alone.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

/// Built in place: GCC 12 at -O2 takes the move of a whole variant for a read of its unset string.
void append(std::vector<InputEvent>& events, auto event) {
    events.emplace_back(std::move(event));
}

}  // namespace

DesktopWindow::DesktopWindow(const Options& options)
    : pSurface(options.fullscreen ? GlSurface::Kind::fullscreen : GlSurface::Kind::window, options.size,
               options.title) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // or each touch would come twice
    // The click that brings the window to the front also counts as a tap.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowMinimumSize(pSurface.window(), kSmallestWindow.width, kSmallestWindow.height);
    SDL_GL_SetSwapInterval(1);
    setIcon(pSurface.window(), options.icon);
    // SDL may start with text input on; typed text should come only after the keyboard is asked
    // for.
    setKeyboardShown(false);
    watchBackBuffer();
}

// The functions come through SDL, which has loaded the EGL that it draws with; the app links none of its own.
void DesktopWindow::watchBackBuffer() {
    // The driver's name is null when no video is running, and a string_view must not be made from
    // null.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "offscreen") {
        pKeepsFrame = true;  // a pbuffer, which a swap does not touch
        return;
    }
    // Only these draw through EGL here; through GLX the lookup would hand back stubs for any name.
    if (driver != "x11" && driver != "wayland" && driver != "KMSDRM") return;
    const auto find = [](const char* name) { return SDL_GL_GetProcAddress(name); };
    const auto currentDisplay = reinterpret_cast<PFNEGLGETCURRENTDISPLAYPROC>(find("eglGetCurrentDisplay"));
    const auto currentSurface = reinterpret_cast<PFNEGLGETCURRENTSURFACEPROC>(find("eglGetCurrentSurface"));
    const auto queryString = reinterpret_cast<PFNEGLQUERYSTRINGPROC>(find("eglQueryString"));
    const auto querySurface = reinterpret_cast<PFNEGLQUERYSURFACEPROC>(find("eglQuerySurface"));
    const auto surfaceAttrib = reinterpret_cast<PFNEGLSURFACEATTRIBPROC>(find("eglSurfaceAttrib"));
    // Each early return from here leaves both pKeepsFrame and pQuerySurface unset, so bufferAge()
    // reports 0.
    if (!currentDisplay || !currentSurface || !queryString || !querySurface || !surfaceAttrib) return;
    // The display and surface asked for next are those of the current context, so it must be made
    // current first.
    beginDrawing();
    EGLDisplay display = currentDisplay();
    EGLSurface surface = currentSurface(EGL_DRAW);
    if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return;

    const char* extensions = queryString(display, EGL_EXTENSIONS);
    if (extensions && std::string_view(extensions).find("EGL_EXT_buffer_age") != std::string_view::npos) {
        pDisplay = display, pDrawable = surface;
        pQuerySurface = reinterpret_cast<void (*)()>(querySurface);
        return;
    }
    // Where the age is not told, a surface that can keep its picture through a swap is asked to.
    EGLint behaviour = 0;
    // The setting is read back after it is made, and only a confirmed answer counts.
    pKeepsFrame = surfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED) &&
                  querySurface(display, surface, EGL_SWAP_BEHAVIOR, &behaviour) && behaviour == EGL_BUFFER_PRESERVED;
}

// An age of 1 means that the buffer holds the frame before this one, and 0 that its content is
// unknown and all of it must be drawn. A failed query also gives 0.
int DesktopWindow::bufferAge() {
    if (pKeepsFrame) return 1;
    EGLint age = 0;
    const auto querySurface = reinterpret_cast<PFNEGLQUERYSURFACEPROC>(pQuerySurface);
    return querySurface && querySurface(pDisplay, pDrawable, EGL_BUFFER_AGE_EXT, &age) ? age : 0;
}

void DesktopWindow::waitForEvent() {
    // With a null event SDL leaves what it found in the queue, for poll() to take.
    SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
}

PixelSize DesktopWindow::size() const {
    PixelSize pixels;
    SDL_GL_GetDrawableSize(pSurface.window(), &pixels.width, &pixels.height);
    return pixels;
}

std::vector<InputEvent> DesktopWindow::poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) translate(event);
    // While suspended the readings are not even counted, so none pile up to arrive together on
    // resuming.
    if (!pSuspended)
        for (const auto& reading : pAccelerometer.readFrame()) append(pEvents, reading);
    return std::exchange(pEvents, {});
}

void DesktopWindow::present() {
    SDL_GL_SwapWindow(pSurface.window());
}

void DesktopWindow::setKeyboardShown(bool shown) {
    shown ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopWindow::setIdleTimer(bool on) {
    on ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void DesktopWindow::translate(const SDL_Event& event) {
    const auto touch = [&](TouchPhase phase) {
        onPointer(phase, {event.tfinger.touchId, event.tfinger.fingerId}, event.tfinger.x, event.tfinger.y);
    };
    const auto click = [&](TouchPhase phase) {
        // Other buttons are dropped here. Motion is passed on whatever is pressed, and onPointer()
        // sorts out the hovering.
        if (event.button.button == SDL_BUTTON_LEFT) onMouse(phase, event.button.x, event.button.y);
    };
    switch (event.type) {
        case SDL_FINGERDOWN: return touch(TouchPhase::began);
        case SDL_FINGERMOTION: return touch(TouchPhase::moved);
        case SDL_FINGERUP: return touch(TouchPhase::ended);
        case SDL_MOUSEBUTTONDOWN: return click(TouchPhase::began);
        case SDL_MOUSEMOTION: return onMouse(TouchPhase::moved, event.motion.x, event.motion.y);
        case SDL_MOUSEBUTTONUP: return click(TouchPhase::ended);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return onKey(event.key.keysym.sym, event.type == SDL_KEYDOWN, event.key.repeat);
        case SDL_TEXTINPUT: return append(pEvents, TextEvent{event.text.text});
        case SDL_WINDOWEVENT: return onWindowChange(event.window.event);
        case SDL_QUIT: return append(pEvents, WindowEvent::closed);
    }
}

void DesktopWindow::onWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return append(pEvents, WindowEvent::resized);
        case SDL_WINDOWEVENT_EXPOSED: return append(pEvents, WindowEvent::exposed);
        // A window without focus may still be in view, so this ends the touches but does not
        // suspend.
        case SDL_WINDOWEVENT_FOCUS_LOST: return cancelTouches();
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: return setSuspended(true);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: return setSuspended(false);
    }
}

void DesktopWindow::onKey(int key, bool down, bool repeated) {
    // Only erasing repeats: a held Escape would go back through screen after screen.
    if (repeated && key != SDLK_BACKSPACE) return;
    // Typed characters arrive as text input, so only keys with a meaning of their own are listed.
    // The arrows make no event: they change what is held, which later tilt readings lean towards.
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return append(pEvents, KeyEvent{Key::back, down});
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return append(pEvents, KeyEvent{Key::enter, down});
        case SDLK_BACKSPACE: return append(pEvents, KeyEvent{Key::backspace, down});
        case SDLK_LEFT: return pAccelerometer.setHeld(Accelerometer::Arrow::left, down);
        case SDLK_RIGHT: return pAccelerometer.setHeld(Accelerometer::Arrow::right, down);
        case SDLK_UP: return pAccelerometer.setHeld(Accelerometer::Arrow::up, down);
        case SDLK_DOWN: return pAccelerometer.setHeld(Accelerometer::Arrow::down, down);
    }
}

void DesktopWindow::onMouse(TouchPhase phase, int x, int y) {
    int width = 0, height = 0;
    // Mouse positions come in the desktop's units, not in pixels, hence this size and not size().
    // In a 1280x800 window with 2560x1600 pixels, a click at 640, 400 becomes 0.5, 0.5 and then
    // pixel 1280, 800.
    SDL_GetWindowSize(pSurface.window(), &width, &height);
    onPointer(phase, {SDL_MOUSE_TOUCHID, 0}, 1.0 * x / width, 1.0 * y / height);
}

void DesktopWindow::onPointer(TouchPhase phase, Pointer pointer, double x, double y) {
    const bool isDown = pFingers.contains(pointer);
    // A touch must begin while its pointer is up, and move or end while it is down; anything else
    // is dropped.
    if (isDown == (phase == TouchPhase::began)) return;  // a hovering mouse, or the rest of a cancelled touch

    const auto [width, height] = size();
    // A finger keeps its number from beginning to end, even when others lift in between.
    const FingerEvent event{phase, isDown ? pFingers.at(pointer).finger : freeFingerNumber(), x * width, y * height};
    append(pEvents, event);
    if (phase == TouchPhase::ended)
        pFingers.erase(pointer);
    else
        pFingers.insert_or_assign(pointer, event);
}

// The lowest number not in use: with 0 and 1 down the next finger is 2, but once 0 has lifted it
// is 0 again.
int DesktopWindow::freeFingerNumber() const {
    int number = 0;
    while (std::ranges::any_of(pFingers, [&](const auto& down) { return down.second.finger == number; })) ++number;
    return number;
}

void DesktopWindow::cancelTouches() {
    // The record is emptied as well, so later moves and the release of these fingers are ignored
    // until they press anew.
    for (const auto& [pointer, last] : std::exchange(pFingers, {}))
        append(pEvents, FingerEvent{TouchPhase::cancelled, last.finger, last.x, last.y});
}

void DesktopWindow::setSuspended(bool suspended) {
    // Minimizing and hiding may both be reported for one change; only a real change of state
    // raises an event.
    if (std::exchange(pSuspended, suspended) == suspended) return;
    // The touches end first, so the app hears of each cancelled finger before it is told to
    // suspend.
    if (suspended) cancelTouches();
    append(pEvents, suspended ? WindowEvent::suspended : WindowEvent::resumed);
}

}  // namespace frostfin::platform
