// What a display object draws with. It collects the frame's triangles into batches for the renderer.
// Every point given to it is in the local coordinates of the object being drawn.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

#include "engine/render/drawlist.h"

namespace frostfin {

struct Vertex {
    Point position;
    Point uv;     // 0..1 from the texture's top-left corner
    Color color;  // not premultiplied
};

struct Quad {
    std::array<Point, 4> corners;  // top-left, bottom-left, bottom-right, top-right
    Rect uv{0, 0, 1, 1};
    Color tint;
    Filter filter;
};

class Painter {
public:
    Painter(DrawList& list, const Transform& toPixels);

    /// A null texture draws the colours alone. Without a blend mode the object's own holds.
    void triangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                   std::span<const std::uint16_t> indices, std::optional<BlendMode> blendMode = {});
    /// Nothing for a null texture.
    void picture(const std::shared_ptr<Texture>& texture, const Quad& quad);
    /// A picture that is moved onto whole pixels when it is drawn pixel for pixel.
    void lettering(const std::shared_ptr<Texture>& texture, const Rect& area, Color color);
    void fill(std::span<const Point> outline, std::span<const std::uint16_t> triangles, Color color);
    void stroke(std::span<const Point> points, Path path, double width, Color color);
    /// An open stroke whose triangles are kept in `kept` from one frame to the next: while it stays in place and
    /// alike, points added to its end cost only what they add.
    void stroke(std::vector<GrowingStroke>& kept, std::span<const Point> points, double width, Color color);

    /// Draws a child with its transform, alpha, blend mode and mask.
    void drawObject(const DisplayObject& object);
    /// Draws an object with its mask alone.
    void drawInPlace(const DisplayObject& object);
    /// Until the matching popClip, drawing is cut to the upright screen rectangle round this local one.
    void pushClip(const Rect& rect);
    void popClip();

    /// Draws into the list's `soon` only what of a child lies in the local rectangle `near`, which may reach beyond
    /// what is seen: how its pictures would be sampled.
    void lookAhead(const DisplayObject& object, const Rect& near);
    /// Puts the pictures of an object that will not show for a while into the list's `spare`.
    void letGo(const DisplayObject& object);

    /// Whether anything drawn in this rectangle could show.
    bool sees(const Rect& rect) const;
    /// Pixels a local unit.
    double pixelScale() const;

private:
    struct Inherited {
        Transform toPixels;
        double alpha = 1;
        BlendMode blendMode = BlendMode::normal;
    };

    Color faded(Color color) const { return color.withAlpha(color.a * pInherited.alpha); }
    std::span<const Point> inPixels(std::span<const Point> points);
    void pictureInPixels(const std::shared_ptr<Texture>& texture, const Quad& quad);
    void drawMasked(const DisplayObject& object);
    bool isSolid(std::span<const Point> pixels, Color color) const;
    /// Moves the mesh into the list, under the clip and the masks that hold now.
    void submit(DrawState state);
    void submit(DrawState state, const Mesh& mesh);

    DrawList& pList;
    Inherited pInherited;
    std::vector<Rect> pClips;
    std::vector<MaskLayer> pMasks;
    std::vector<Point> pPoints;
    Mesh pMesh;
    bool pIsLookingAhead = false;
};

}  // namespace frostfin
