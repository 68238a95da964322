// Draws lists with OpenGL ES 2, into the window or into a bitmap.
#pragma once

#include <span>

#include "engine/render/glprograms.h"
#include "engine/render/gltextures.h"

namespace frostfin {

/// The GL context must be current during every call, the constructor and destructor included.
class Rasteriser {
public:
    struct Drawn {
        int drawCalls = 0;
        bool isWhole = false;  // more was drawn than asked: the window's last picture was lost, or a texture changed
    };
    /// Draws the list over what the window holds, only inside the rectangles of `region` (pixels from the top-left
    /// corner); an empty region is the whole list. The textures to `ready` are uploaded first, for any size at which
    /// they may be drawn, unless they are uploaded already.
    Drawn drawToWindow(const DrawList& list, std::span<const Rect> region = {},
                       std::span<const std::shared_ptr<Texture>> ready = {});
    Bitmap drawToBitmap(const DrawList& list);
    /// What the window holds, top row first.
    Bitmap readWindow(int width, int height);
    /// Waits until the GPU has drawn everything.
    void finish();

private:
    enum class FirstRow { top, bottom };

    void letGoOfDeleted();
    std::span<const Batch> uploadVisible(const DrawList& list);
    bool isOpaque(const DrawState& state);
    Rect scissorFor(const Batch& batch);
    int draw(const DrawList& list, std::span<const Batch> batches, FirstRow firstRow, std::span<const Rect> region);
    void drawBatch(const Batch& batch, const Transform& pixelsToClip);

    GlTextures pTextures;
    GlPrograms pPrograms;
};

}  // namespace frostfin
