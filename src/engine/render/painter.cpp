/*
 * Turns display objects into batches of a DrawList. drawObject combines an object's transform,
 * alpha and blend mode with the inherited ones, and the object then calls back into the shape
 * methods, which build a mesh in pixels and submit it. Submitting adds the current clip and masks
 * or, while looking ahead, merely notes the texture as wanted soon. The shape methods rely on the
 * shared working mesh being empty when they start, and submitting empties it again. Clips and
 * masks are stacks, so pushes and pops have to pair up.
 */
#include "engine/render/painter.h"

#include "engine/render/polygon.h"
#include "engine/render/texture.h"

namespace frostfin {
namespace {

constexpr double kMostTexelsAPixel = 1.8;        // beyond it, plain filtering skips texels and shimmers
constexpr double kLeastSolidArea = 128 * 128;    // below it, drawing without blending is not worth a batch
constexpr std::size_t kMostStrokePoints = 4096;  // in one mesh
constexpr std::size_t kMostMasks = 7;            // every GPU has eight texture units
// The mipmaps of large pictures, such as the world map's tiles, cost much time and memory, so they come later.
constexpr double kLargeSide = 500, kMostTexelsOfLarge = 2.4;

// Decides by the ratio of two lengths. Two texels a pixel count as reduced for a picture of 256
// texels a side, but not for one of 600, whose limit is 2.4.
Sampling samplingOf(const std::shared_ptr<Texture>& texture, double texels, double pixels) {
    const bool isLarge = std::max(texture->size().width, texture->size().height) > kLargeSide;
    return {texture, texels > pixels * (isLarge ? kMostTexelsOfLarge : kMostTexelsAPixel)};
}

// For masks: it makes a reduction along either axis enough to ask for mipmaps, whereas pictures
// need it along both.
double shorterAxis(const Transform& transform) {
    return std::min(Point{transform.a, transform.b}.length(), Point{transform.c, transform.d}.length());
}

}  // namespace

// The clip stack starts with the whole area, so there is a last clip to read even before the first
// push.
Painter::Painter(DrawList& list, const Transform& toPixels) : pList(list), pInherited{toPixels}, pClips{list.area} {}

void Painter::drawObject(const DisplayObject& object) {
    // Written as a negation so that an alpha of NaN is skipped too.
    if (!object.isVisible || !(object.alpha > 0)) return;
    const Inherited outer = pInherited;
    pInherited = {.toPixels = outer.toPixels * object.toParent(),
                  .alpha = outer.alpha * std::min(object.alpha, 1.0),
                  .blendMode = object.blendMode == BlendMode::normal ? outer.blendMode : object.blendMode};
    // Rejects zero, infinite and NaN determinants, so that what is drawn can divide by the scale
    // and invert the transform.
    if (std::isnormal(pInherited.toPixels.determinant())) drawInPlace(object);
    pInherited = outer;
}

void Painter::lookAhead(const DisplayObject& object, const Rect& near) {
    // Replaces the clips instead of narrowing them, as `near` may lie outside what is visible now.
    const auto clips = std::exchange(pClips, {pInherited.toPixels(near).rounded()});
    pIsLookingAhead = true;
    drawObject(object);
    pIsLookingAhead = false;
    pClips = clips;
}

void Painter::letGo(const DisplayObject& object) {
    // Being listed as spare does not delete a texture that the same frame still draws:
    // GlTextures::deleteSpare keeps those.
    object.collectTextures(pList.spare);
}

void Painter::drawInPlace(const DisplayObject& object) {
    // A mask's stencil would be decoded now.
    if (object.mask && !pIsLookingAhead)
        drawMasked(object);
    else
        object.draw(*this);
}

void Painter::drawMasked(const DisplayObject& object) {
    const auto& texture = object.mask->texture;
    const Transform placement = object.mask->placement(), texelsToPixels = pInherited.toPixels * placement;
    // Without a usable mask the object is not drawn at all, rather than drawn unmasked.
    if (!texture || !std::isnormal(texelsToPixels.determinant())) return;
    const Size size = texture->size();
    // Tested before the stencil is asked for, so that a mask out of view costs no decoding.
    if (!sees(placement(Rect::at({}, size)))) return;

    // Clipping to the light part spares the pixels that the mask would only hide.
    const Rect light = texelsToPixels(texture->stencil().extent().inset(-1, -1));
    // Grown by a texel above and by a pixel here, which leaves room for filtering at the edge of
    // the light part.
    pClips.push_back(pClips.back().intersected(light.inset(-1, -1).rounded()));
    // Leads from pixels back to texels and on to texture coordinates: in a mask 200 texels wide,
    // texel 50 becomes 0.25.
    pMasks.push_back({samplingOf(texture, 1, shorterAxis(texelsToPixels)),
                      Transform{.a = 1 / size.width, .d = 1 / size.height} * texelsToPixels.inverse()});
    object.draw(*this);
    pMasks.pop_back();
    pClips.pop_back();
}

void Painter::pushClip(const Rect& rect) {
    // Intersecting means that a nested clip can narrow the outer one but not widen it.
    pClips.push_back(pClips.back().intersected(pInherited.toPixels(rect).rounded()));
}

void Painter::popClip() {
    pClips.pop_back();
}

bool Painter::sees(const Rect& rect) const {
    // The extra pixel allows for the fringe that smoothed edges have outside their shape.
    return pInherited.toPixels(rect).inset(-1, -1).touches(pClips.back());
}

double Painter::pixelScale() const {
    const Transform& t = pInherited.toPixels;
    // The longer axis, so that a resolution chosen by it suffices in the direction that is
    // stretched most.
    return std::max(Point{t.a, t.b}.length(), Point{t.c, t.d}.length());
}

void Painter::triangles(const std::shared_ptr<Texture>& texture, std::span<const Vertex> vertices,
                        std::span<const std::uint16_t> indices, std::optional<BlendMode> blendMode) {
    // One index out of range drops the whole call, before anything is put into the mesh.
    if (std::ranges::any_of(indices, [&](std::size_t index) { return index >= vertices.size(); })) return;
    // A skeleton's slot gives all of its corners one colour.
    std::optional<Color> last;
    Pixel pixel;
    for (const Vertex& vertex : vertices) {
        if (last != vertex.color) pixel = premultiplied(faded(vertex.color)), last = vertex.color;
        pMesh.addVertex(pInherited.toPixels(vertex.position), pixel, texture ? vertex.uv : Point{});
    }
    // Leftover indices that make no triangle are cut off: of 8, 6 stay. They are copied unshifted,
    // which is right only because the mesh was empty.
    pMesh.indices.assign(indices.begin(), indices.end() - indices.size() % 3);

    double uvArea = 0, localArea = 0;
    for (std::size_t i = 0; i < pMesh.indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // Both sums hold twice the areas, which cancels out in the ratio. A picture of 200 by 200
        // texels on 100 by 100 pixels gives roots of about 283 and 141, so 2 texels a pixel.
        uvArea += std::abs(polygon::cross(b.uv - a.uv, c.uv - a.uv));
        localArea += std::abs(polygon::cross(b.position - a.position, c.position - a.position));
    }
    const Size size = texture ? texture->size() : Size{};
    submit({.sampling = samplingOf(texture, std::sqrt(uvArea * size.width * size.height),
                                   std::sqrt(localArea * std::abs(pInherited.toPixels.determinant()))),
            .blendMode = blendMode.value_or(pInherited.blendMode)});
}

void Painter::picture(const std::shared_ptr<Texture>& texture, const Quad& quad) {
    Quad placed = quad;
    for (Point& corner : placed.corners) corner = pInherited.toPixels(corner);
    pictureInPixels(texture, placed);
}

void Painter::lettering(const std::shared_ptr<Texture>& texture, const Rect& area, Color color) {
    if (!texture) return;
    Quad placed{.corners = polygon::cornersOf(area), .tint = color};
    for (Point& corner : placed.corners) corner = pInherited.toPixels(corner);

    const Point origin = placed.corners[0], diagonal{texture->size().width, texture->size().height};
    // Lettering that lands upright at its own size is moved to whole pixels, so that texels and
    // pixels coincide and it stays sharp. With 120 by 30 texels from (10.4, 20.2) to (130.6,
    // 50.1), the far corner is 0.22 off and the area moves to (10, 20).
    if (distance(origin + diagonal, placed.corners[2]) < 0.5)
        placed.corners = polygon::cornersOf(Rect::at({std::round(origin.x), std::round(origin.y)}, texture->size()));
    pictureInPixels(texture, placed);
}

void Painter::pictureInPixels(const std::shared_ptr<Texture>& texture, const Quad& quad) {
    const auto& corners = quad.corners;
    if (!texture || !(quad.tint.a > 0) || !polygon::boundsOf(corners).touches(pClips.back())) return;
    addPicture(pMesh, corners, quad.uv, faded(quad.tint));

    // Both axes have to be reduced: mipmaps would blur a picture that is squeezed along one only.
    const double texelsAPixel = std::min(quad.uv.width() * texture->size().width / distance(corners[0], corners[3]),
                                         quad.uv.height() * texture->size().height / distance(corners[0], corners[1]));
    submit({.sampling = samplingOf(texture, texelsAPixel, 1),
            .blendMode = pInherited.blendMode,
            .filter = quad.filter,
            .isSolid = isSolid(corners, quad.tint)});
}

void Painter::fill(std::span<const Point> outline, std::span<const std::uint16_t> triangles, Color color) {
    if (triangles.empty()) return;
    // The points lie in a shared buffer and hold until the next call of inPixels.
    const auto pixels = inPixels(outline);
    addFill(pMesh, pixels, triangles, faded(color));
    submit({.blendMode = pInherited.blendMode, .isSolid = isSolid(pixels, color)});
}

void Painter::stroke(std::span<const Point> points, Path path, double width, Color color) {
    if (points.empty() || !(width > 0) || !(color.a > 0)) return;
    if (points.size() > kMostStrokePoints && path == Path::open) {
        // Both halves contain the middle point, so no gap opens: 5000 points become 0 to 2500 and
        // 2500 to 4999. A corner takes at most six vertices, which keeps 4096 points well within
        // 16-bit indices.
        stroke(points.first(points.size() / 2 + 1), path, width, color);
        return stroke(points.subspan(points.size() / 2), path, width, color);
    }
    addStroke(pMesh, points, path, width, faded(color), pInherited.toPixels);
    submit({.blendMode = pInherited.blendMode});
}

void Painter::stroke(std::vector<GrowingStroke>& kept, std::span<const Point> points, double width, Color color) {
    // Looking ahead must not touch the kept meshes, which would be rebuilt if the transform or
    // colour differed.
    if (points.empty() || !(width > 0) || !(color.a > 0) || pIsLookingAhead) return;
    // Cut into pieces that each fit a mesh, every one starting at the last point of the one before it.
    constexpr std::size_t kStep = kMostStrokePoints - 1;
    // Each piece gets at least two points if there are two: 4096 points fit one piece, and 4097
    // make a second of points 4095 and 4096. As the stroke grows, full pieces stay as they are.
    kept.resize(points.size() <= 2 ? 1 : (points.size() - 2) / kStep + 1);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        kept[k].extend(points.subspan(k * kStep, std::min(points.size() - k * kStep, kStep + 1)), width, faded(color),
                       pInherited.toPixels);
        submit({.blendMode = pInherited.blendMode}, kept[k].mesh());
    }
}

std::span<const Point> Painter::inPixels(std::span<const Point> points) {
    pPoints.resize(points.size());
    std::ranges::transform(points, pPoints.begin(), pInherited.toPixels);
    return pPoints;
}

bool Painter::isSolid(std::span<const Point> pixels, Color color) const {
    // Other shapes have fading edges, which need blending, and so do masks and partial alpha. The
    // texture's own transparency is not considered here.
    return faded(color).a >= 1 && pInherited.blendMode == BlendMode::normal && pMasks.empty() &&
           isUprightRectangle(pixels) && std::abs(polygon::signedArea(pixels)) >= kLeastSolidArea;
}

void Painter::submit(DrawState state) {
    submit(std::move(state), pMesh);
    pMesh.clear();
}

void Painter::submit(DrawState state, const Mesh& mesh) {
    if (pIsLookingAhead) {
        // Shapes without a texture leave no trace, as there is nothing to upload for them.
        if (state.sampling.texture) pList.soon.push_back(std::move(state.sampling));
        return;
    }
    state.clip = pClips.back();
    // Takes the innermost seven masks, since the picture's own texture occupies the eighth unit.
    state.masks.assign(pMasks.end() - std::min(pMasks.size(), kMostMasks), pMasks.end());
    pList.add(state, mesh);
}

}  // namespace frostfin
