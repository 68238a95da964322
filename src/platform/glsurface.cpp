#include "platform/glsurface.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>

#include "platform/memory.h"

namespace frostfin::platform {
namespace {

[[noreturn]] void failWithoutGl() {
    throw std::runtime_error(
        fmt::format("OpenGL ES 2 is not available ({}). Install a graphics driver; on Debian: "
                    "sudo apt install libegl1 libgles2 libegl-mesa0 libgl1-mesa-dri",
                    SDL_GetError()));
}

/// Video then stays up until the process ends: loading the GL driver anew for each surface would be slow.
void startVideo(GlSurface::Kind kind) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    prepareHeapForPictures();
    if (kind == GlSurface::Kind::offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        // Left to itself SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still overrides this.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,KMSDRM");
        // Through GLX a missing driver ends the process inside Xlib, before we could say what to install.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(
            fmt::format("There is no display to open a window on ({}). Start from a desktop session.", SDL_GetError()));

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto bits : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(bits, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (SDL_GL_LoadLibrary(nullptr) != 0) failWithoutGl();
}

Uint32 flagsFor(GlSurface::Kind kind) {
    if (kind == GlSurface::Kind::offscreen) return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return kind == GlSurface::Kind::fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

}  // namespace

GlSurface::GlSurface(Kind kind, PixelSize size, std::string title)
    : pKind(kind),
      pTitle(std::move(title)),
      pWindow(nullptr, SDL_DestroyWindow),
      pContext(nullptr, SDL_GL_DeleteContext) {
    startVideo(kind);
    reopen(size);
    pContext.reset(SDL_GL_CreateContext(window()));
    if (!pContext) failWithoutGl();
}

void GlSurface::reopen(PixelSize size) {
    pWindow.reset(SDL_CreateWindow(pTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, flagsFor(pKind)));
    if (!pWindow) failWithoutGl();
    if (pContext) makeCurrent();
}

void GlSurface::makeCurrent() {
    if (SDL_GL_MakeCurrent(window(), pContext.get()) != 0) failWithoutGl();
}

}  // namespace frostfin::platform
