// Draws lists with OpenGL ES 2, into the window or into a bitmap.
#pragma once

#include "engine/render/glprograms.h"
#include "engine/render/gltextures.h"

namespace frostfin {

/// The GL context must be current during every call, the constructor and destructor included.
class Rasteriser {
public:
    /// Returns the number of draw calls.
    int drawToWindow(const DrawList& list);
    Bitmap drawToBitmap(const DrawList& list);
    /// Waits until the GPU has drawn everything.
    void finish();

private:
    enum class FirstRow { top, bottom };

    std::span<const Batch> uploadVisible(const DrawList& list);
    bool isOpaque(const DrawState& state);
    Rect scissorFor(const Batch& batch);
    void draw(const DrawList& list, std::span<const Batch> batches, FirstRow firstRow);
    void drawBatch(const Batch& batch, const Transform& pixelsToClip);

    GlTextures pTextures;
    GlPrograms pPrograms;
};

}  // namespace frostfin
