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
    /// they may be drawn, unless they are uploaded already. What the list may soon show is made ready over the next
    /// frames.
    Drawn drawToWindow(const DrawList& list, std::span<const Rect> region = {},
                       std::span<const std::shared_ptr<Texture>> ready = {});
    Bitmap drawToBitmap(const DrawList& list);
    /// What the window holds, top row first.
    Bitmap readWindow(int width, int height);
    /// Waits until the GPU has drawn everything.
    void finish();
    /// Makes ready at most one of the pictures that the last list drawn may soon show, once it has been decoded on
    /// another thread: each as it would be drawn there.
    void prepareSoon();
    bool isPreparing() const { return !pSoon.empty(); }
    int uploads() const { return pTextures.uploads(); }

private:
    enum class FirstRow { top, bottom };

    void letGoOfDeleted();
    std::span<const Batch> uploadVisible(const DrawList& list);
    void decodeSomeElsewhere(const DrawList& list, const std::function<bool(const Sampling&)>& isReadied);
    bool isOpaque(const DrawState& state);
    Rect scissorFor(const Batch& batch);
    int draw(const DrawList& list, std::span<const Batch> batches, FirstRow firstRow, std::span<const Rect> region);
    void drawBatch(const Batch& batch, const Transform& pixelsToClip);

    GlTextures pTextures;
    GlPrograms pPrograms;
    /// A picture that may soon show, held only while something else holds it: what nothing shows is not made ready.
    struct Soon {
        std::weak_ptr<Texture> texture;
        bool isReduced;

        Sampling sampling() const { return {texture.lock(), isReduced}; }
    };
    std::vector<Soon> pSoon;  // of the last list that had any
};

}  // namespace frostfin
