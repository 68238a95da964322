// Turns the stage into pixels in two steps, which can be timed apart: building the frame's draw list,
// which needs no GL, and rasterising it. The GL context is first asked for by the second step.
// Only what changed since the last frame is drawn again, where the window keeps what it showed.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/render/drawlist.h"
#include "platform/window.h"

namespace frostfin {

class DisplayObject;
class Rasteriser;
class Texture;

class Renderer {
public:
    explicit Renderer(platform::Window& window);
    ~Renderer();

    /// Builds, rasterises and presents the frame, unless the window shows it already. Returns whether it drew.
    bool draw();
    /// The window has lost what was drawn on it.
    void invalidate();

    /// Returns whether the frame differs from the one last rasterised.
    bool buildFrame();
    /// Draws the frame last built into the window, without presenting it: only the part that changed, if the
    /// window still holds the frames before.
    void rasterise();
    /// Waits until the GPU has drawn everything.
    void finish();
    /// For a frame that draws nothing new: makes ready one of the pictures that the last one may soon show.
    void prepareSoon();
    /// Decodes and uploads, before the next frame is drawn, every picture that the object and all that it holds may
    /// show, hidden or not, for any size of drawing. For what pops up in mid-play, which would otherwise be decoded
    /// again in the frame in which it grows past the size at which it first showed.
    void ready(const DisplayObject& object);
    /// Of the frame last rasterised.
    int drawCalls() const { return pDrawCalls; }
    /// Of the frame last rasterised, the pixels drawn.
    double drawnArea() const { return pDrawnArea; }
    /// The copies of pictures made on the GPU so far.
    int uploads() const;
    /// Nothing is drawn outside `area`, in content units: the strips beside a picture narrower than the window keep
    /// the ground colour, whatever the stage holds over them.
    void cropTo(const Rect& area) { pCrop = area; }

    /// What the window would show now.
    Bitmap snapshot();
    /// Writes the snapshot as a PNG.
    bool screenshot(const std::filesystem::path& file);
    Bitmap render(const DrawList& list);
    /// What the window holds now, top row first.
    Bitmap windowPixels();
    /// Draws the frame last rasterised again, all of it, as if the window had lost it. What the window then holds
    /// is what drawing in part has to match.
    void rasteriseWhole();

private:
    Rasteriser& rasteriser();

    platform::Window& pWindow;
    std::unique_ptr<Rasteriser> pRasteriser;
    DrawList pFrame;
    std::optional<Rect> pCrop;
    bool pIsShown = false;
    std::vector<Rect> pChanged;  // of the frame last built, from the last rasterised; empty for all of it
    /// What changed in each of the last frames drawn, the newest first, for a window that hands back older ones.
    std::deque<std::vector<Rect>> pHistory;
    std::vector<std::weak_ptr<Texture>> pReady;  // for the next frame
    int pDrawCalls = 0;
    double pDrawnArea = 0;
};

}  // namespace frostfin
