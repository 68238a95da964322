// An SDL window with an OpenGL ES 2 context: what the desktop side and the headless side both draw on.
#pragma once

#include <memory>
#include <string>

#include "platform/window.h"

struct SDL_Window;

namespace frostfin::platform {

class GlSurface {
public:
    enum class Kind { window, fullscreen, offscreen };

    /// Throws, with a message that says what to do, when there is no display or no GL.
    GlSurface(Kind kind, PixelSize size, std::string title = {});

    /// Keeps the context and all that is in it. An offscreen surface cannot be resized in any other way.
    void reopen(PixelSize size);
    void makeCurrent();
    SDL_Window* window() const { return pWindow.get(); }

private:
    Kind pKind;
    std::string pTitle;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> pWindow;
    std::unique_ptr<void, void (*)(void*)> pContext;
};

}  // namespace frostfin::platform
