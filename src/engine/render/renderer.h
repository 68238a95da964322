// Turns the stage into pixels in two steps, which can be timed apart: building the frame's draw list,
// which needs no GL, and rasterising it. The GL context is first asked for by the second step.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/drawlist.h"
#include "platform/window.h"

namespace frostfin {

class Rasteriser;

class Renderer {
public:
    explicit Renderer(platform::Window& window);
    ~Renderer();

    /// Builds, rasterises and presents the frame, unless the window shows it already. Returns whether it drew.
    bool draw();
    /// The window has lost what was drawn on it.
    void invalidate() { pIsShown = false; }

    /// Returns whether the frame differs from the one last rasterised.
    bool buildFrame();
    /// Draws the frame last built into the window, without presenting it.
    void rasterise();
    /// Waits until the GPU has drawn everything.
    void finish();
    /// Of the frame last rasterised.
    int drawCalls() const { return pDrawCalls; }
    /// Nothing is drawn outside `area`, in content units: the strips beside a picture narrower than the window keep
    /// the ground colour, whatever the stage holds over them.
    void cropTo(const Rect& area) { pCrop = area; }

    /// What the window would show now.
    Bitmap snapshot();
    /// Writes the snapshot as a PNG.
    bool screenshot(const std::filesystem::path& file);
    Bitmap render(const DrawList& list);

private:
    Rasteriser& rasteriser();

    platform::Window& pWindow;
    std::unique_ptr<Rasteriser> pRasteriser;
    DrawList pFrame;
    std::optional<Rect> pCrop;
    bool pIsShown = false;
    int pDrawCalls = 0;
};

}  // namespace frostfin
