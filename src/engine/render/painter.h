// What a display object draws with. It collects the frame's triangles into batches for the renderer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/display/displayobject.h"

namespace frostfin {

struct Vertex {
    Point position;  // in the local coordinates of the object being drawn
    Point uv;        // 0..1 from the texture's top-left corner
    Color color;     // not premultiplied
};

class Painter {
public:
    /// A null texture draws the colours alone. Without a blend mode the object's own holds.
    void triangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                   std::span<const std::uint16_t> indices, std::optional<BlendMode> blendMode = {});
    /// Draws a child with its transform, alpha, blend mode and mask.
    void drawObject(const DisplayObject& object);
    /// Until the matching popClip, drawing is cut to the upright screen rectangle round this local one.
    void pushClip(const Rect& rect);
    void popClip();
};

}  // namespace frostfin
