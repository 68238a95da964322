// A frame as data: batches of triangles in pixels, each with the state that it is drawn in.
// It needs no GL, and two equal lists give the same picture.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/display/displayobject.h"
#include "engine/render/bitmap.h"
#include "engine/render/filter.h"

namespace frostfin {

/// Without a texture, (u, v) is the offset from the middle of a stroke, whose ink fades out over the last pixel
/// before `reach`. The defaults give full ink.
struct DrawVertex {
    float x = 0, y = 0;
    float u = 0, v = 0, reach = 1;
    Pixel color;

    bool operator==(const DrawVertex&) const = default;
};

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

    bool operator==(const DrawState&) const = default;
};

struct Batch {
    DrawState state;
    Rect bounds;
    bool isSolid = true;       // hides what lies beneath it, provided that its texture is opaque
    bool coversFrame = false;  // leaves no pixel of the list's area out
    std::vector<DrawVertex> vertices;
    std::vector<std::uint16_t> indices;

    bool operator==(const Batch&) const = default;
};

struct DrawList {
    static constexpr std::size_t kMostVertices = 65536;  // in a batch, whose indices have 16 bits

    /// Joins an earlier batch of the same state where nothing drawn since is in the way.
    void add(const DrawState& state, std::span<const DrawVertex> vertices, std::span<const std::uint16_t> indices);

    bool operator==(const DrawList&) const = default;

    int width = 0, height = 0;
    Rect area;  // the part that is drawn in; the rest keeps the colour of the ground
    Pixel ground;
    std::vector<Batch> batches;
};

}  // namespace frostfin
