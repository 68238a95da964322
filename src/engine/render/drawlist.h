// A frame as data: batches of triangles in pixels, each with the state that it is drawn in.
// It needs no GL, and two equal lists give the same picture.
#pragma once

#include <memory>
#include <vector>

#include "engine/display/displayobject.h"
#include "engine/render/filter.h"
#include "engine/render/mesh.h"

namespace frostfin {

struct Sampling {
    std::shared_ptr<Texture> texture;
    bool isReduced = false;  // drawn so small that it needs mipmaps

    bool operator==(const Sampling&) const = default;
};

struct MaskLayer {
    Sampling sampling;
    Transform pixelsToUv;

    bool operator==(const MaskLayer&) const = default;
};

struct DrawState {
    Sampling sampling;
    BlendMode blendMode = BlendMode::normal;
    Filter filter;
    Rect clip;  // in whole pixels
    std::vector<MaskLayer> masks;
    bool isSolid = false;  // upright rectangles that hide what is beneath them, if the texture is opaque

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
    Rect bounds;
    bool coversArea = false;  // is solid, and leaves no pixel of the list's area out
    Mesh mesh;

    bool operator==(const Batch&) const = default;
};

struct DrawList {
    /// Joins an earlier batch of the same state where nothing drawn since is in the way.
    void add(const DrawState& state, const Mesh& mesh);

    bool operator==(const DrawList&) const = default;

    int width = 0, height = 0;
    Rect area;  // the part that is drawn in; the rest keeps the colour of the ground
    Pixel ground;
    std::vector<Batch> batches;
    /// Of what lies just out of sight and may soon come into it, drawn as it would be there.
    std::vector<Sampling> soon;
    /// The pictures of what lies far out of sight: unless the list draws them, their copies may go.
    std::vector<std::shared_ptr<Texture>> spare;
};

/// Where the pixels of two lists may differ: a few rectangles in whole pixels, apart from each other. Outside them
/// every pixel is covered by the same triangles, in the same states and order, so it comes out the same. Lists of
/// another size, area or ground differ everywhere. Empty when the lists draw alike.
std::vector<Rect> changedRegion(const DrawList& before, const DrawList& after);

}  // namespace frostfin
