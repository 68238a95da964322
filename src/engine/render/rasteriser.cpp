#include "engine/render/rasteriser.h"

#include <GLES2/gl2.h>

#include <array>
#include <map>
#include <ranges>

#include "engine/render/texture.h"
#include "platform/memory.h"

namespace frostfin {
namespace {

constexpr std::size_t kFewReaches = 48;  // draw calls that passes over parts of a frame may add
// Of a frame's new pictures, the pixels that another thread decodes while this one decodes the rest, as each is held
// until this one comes to it; and, in a frame of many, the largest picture that it takes, as a screen of large ones,
// such as the map's tiles, is one that memory is short for.
constexpr double kMostDecodedElsewhere = 3e6, kLargestDecodedElsewhere = 1e6, kManyDecodedAtOnce = 6e6;

/// Takes the drawing while it exists.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) : pTexture(GlTextures::create(width, height, nullptr)) {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &pPrevious);
        glGenFramebuffers(1, &pFramebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, pFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, pTexture, 0);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    ~OffscreenTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, pPrevious);
        glDeleteFramebuffers(1, &pFramebuffer);
        glDeleteTextures(1, &pTexture);
    }

private:
    GLuint pTexture, pFramebuffer = 0;
    GLint pPrevious = 0;
};

void blendAs(BlendMode mode) {
    const auto blend = [](GLenum source, GLenum ground) {
        glBlendFuncSeparate(source, ground, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    };
    glEnable(GL_BLEND);
    switch (mode) {
        case BlendMode::normal: return blend(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::add: return blend(GL_ONE, GL_ONE);
        case BlendMode::multiply: return blend(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::screen: return blend(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    }
}

/// Whether any of the batch's triangles may cover a pixel of the part.
bool reaches(const Batch& batch, const Rect& part) {
    const Rect shared = batch.bounds.intersected(part);
    return shared.width() > 0 && shared.height() > 0;
}

/// Inside the scissor.
void clearTo(Pixel ground) {
    glClearColor(ground.r / 255.f, ground.g / 255.f, ground.b / 255.f, ground.a / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void feed(GLuint attribute, GLint count, GLenum type, const void* first) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(DrawVertex), first);
}

}  // namespace

Rasteriser::Drawn Rasteriser::drawToWindow(const DrawList& list, std::span<const Rect> region,
                                           std::span<const std::shared_ptr<Texture>> ready) {
    const int replaced = pTextures.replacements();
    const bool isSpoilt = pTextures.makeRoomFor(list);
    if (isSpoilt) letGoOfDeleted();
    // After making room, which keeps only what the frame shows.
    for (const auto& texture : ready) pTextures.ready(texture);
    if (!list.soon.empty()) {
        pSoon.clear();
        for (const Sampling& sampling : list.soon) pSoon.push_back({sampling.texture, sampling.isReduced});
    }
    pTextures.deleteSpare(list);
    const int uploaded = pTextures.uploads();
    const auto batches = uploadVisible(list);
    // A frame that uploads pictures of its own has work enough.
    if (pTextures.uploads() == uploaded) prepareSoon();
    // A picture uploaded anew may differ by a shade where it has not moved.
    const bool isWhole = region.empty() || isSpoilt || pTextures.replacements() != replaced;
    const Rect whole(0, 0, list.width, list.height);
    if (isWhole) return {draw(list, batches, FirstRow::bottom, std::span(&whole, 1)), true};
    // Each pass costs a draw call for every batch that reaches it: when there are many, one pass over the
    // rectangle round them all is cheaper.
    std::size_t reached = 0;
    Rect around = region.front();
    for (const Rect& part : region) {
        around = around.united(part);
        reached +=
            std::ranges::count_if(batches, [&part](const Batch& batch) { return frostfin::reaches(batch, part); });
    }
    if (region.size() > 1 && reached > 2 * batches.size() + kFewReaches)
        return {draw(list, batches, FirstRow::bottom, std::span(&around, 1)), false};
    return {draw(list, batches, FirstRow::bottom, region), false};
}

Bitmap Rasteriser::drawToBitmap(const DrawList& list) {
    const auto batches = uploadVisible(list);
    const OffscreenTarget target(list.width, list.height);
    const Rect whole(0, 0, list.width, list.height);
    draw(list, batches, FirstRow::top, std::span(&whole, 1));
    Bitmap bitmap(list.width, list.height);
    glReadPixels(0, 0, list.width, list.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

Bitmap Rasteriser::readWindow(int width, int height) {
    Bitmap bitmap(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < height / 2; ++y)  // the window's rows come bottom first
        std::swap_ranges(&bitmap.at(0, y), &bitmap.at(0, y) + width, &bitmap.at(0, height - 1 - y));
    return bitmap;
}

void Rasteriser::finish() {
    glFinish();
}

/// A driver holds on to the pictures of its last drawing until that is finished and it has drawn without them.
void Rasteriser::letGoOfDeleted() {
    glFinish();
    Batch nothing{.state = {.clip = Rect(0, 0, 1, 1)}};
    nothing.mesh.addVertex({}, {});
    nothing.mesh.indices = {0, 0, 0};
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 1, 1);
    drawBatch(nothing, {});
    glFinish();
    // The new screen's pictures would fit badly into the holes that the last one's left, which would then stay
    // resident beside them.
    platform::releaseFreeMemory();
}

/// So that a row of pictures that comes into view is not decoded and uploaded all in the frame that first shows it.
/// Only the next two are decoded at a time, each held until it is uploaded.
void Rasteriser::prepareSoon() {
    constexpr std::size_t kDecodedAtOnce = 2;
    std::erase_if(pSoon, [this](const Soon& soon) {
        const Sampling sampling = soon.sampling();
        return !sampling.texture || pTextures.serves(sampling);
    });
    for (std::size_t index = 0; index < std::min(pSoon.size(), kDecodedAtOnce); ++index) {
        const Sampling sampling = pSoon[index].sampling();
        if (!sampling.texture->decodeAhead(pTextures.wouldHalve(sampling))) continue;
        pTextures.upload(sampling);
        pTextures.releaseDecodingMemory();
        pSoon.erase(pSoon.begin() + static_cast<std::ptrdiff_t>(index));
        return;
    }
}

/// The frame's new pictures are decoded here and on another thread at once: that one takes the last first, and this
/// one the first, up to those that it has taken. So as not to hold many, it takes a few only, and in a frame of many
/// none of the largest.
void Rasteriser::decodeSomeElsewhere(const DrawList& list, const std::function<bool(const Sampling&)>& isReadied) {
    std::vector<Sampling> uploads;
    for (auto batch = list.batches.rbegin(); batch != list.batches.rend(); ++batch) {
        const Sampling& sampling = batch->state.sampling;
        if (sampling.texture && !isReadied(sampling) && !pTextures.serves(sampling) &&
            std::ranges::find(uploads, sampling) == uploads.end())
            uploads.push_back(sampling);
        if (batch->coversArea && batch->state.isSolid) break;
    }
    const auto pixelsOf = [](const Sampling& sampling) {
        return sampling.texture->size().width * sampling.texture->size().height;
    };
    double all = 0;
    for (const Sampling& sampling : uploads) all += pixelsOf(sampling);
    const bool isCrowded = all > kManyDecodedAtOnce;
    std::vector<Sampling> elsewhere;
    double pixels = 0;
    for (const Sampling& sampling : uploads | std::views::drop(1) | std::views::reverse) {
        const double size = pixelsOf(sampling);
        if ((!isCrowded || size < kLargestDecodedElsewhere) && (pixels += size) <= kMostDecodedElsewhere)
            elsewhere.push_back(sampling);
    }
    for (const Sampling& sampling : elsewhere | std::views::reverse)
        sampling.texture->decodeAhead(pTextures.wouldHalve(sampling));
}

/// The batches from the last one that hides all before it. What is hidden is not even decoded.
std::span<const Batch> Rasteriser::uploadVisible(const DrawList& list) {
    pTextures.deleteUnused();
    // A picture drawn both small and whole in one frame would be decoded twice, first for the size that came first.
    std::map<const Texture*, std::array<bool, 2>> sizes;
    for (const Batch& batch : list.batches)
        if (const Sampling& sampling = batch.state.sampling; sampling.texture)
            sizes[sampling.texture.get()][sampling.isReduced] = true;
    const auto isReadied = [&](const Sampling& sampling) {
        return sizes[sampling.texture.get()] == std::array{true, true};
    };
    decodeSomeElsewhere(list, isReadied);

    auto first = list.batches.end();
    while (first != list.batches.begin()) {
        const DrawState& state = (--first)->state;
        if (state.sampling.texture && isReadied(state.sampling)) pTextures.ready(state.sampling.texture);
        if (state.sampling.texture) pTextures.upload(state.sampling);
        for (const MaskLayer& mask : state.masks) pTextures.upload(mask.sampling);
        if (first->coversArea && isOpaque(state)) break;
    }
    pTextures.releaseDecodingMemory();
    return {first, list.batches.end()};
}

bool Rasteriser::isOpaque(const DrawState& state) {
    return state.isSolid && (!state.sampling.texture || pTextures.upload(state.sampling).isOpaque);
}

/// A layer of scenery is mostly transparent, and a software driver takes as long over those pixels as over any.
Rect Rasteriser::scissorFor(const Batch& batch) {
    const DrawState& state = batch.state;
    const auto& corners = batch.mesh.vertices;
    if (!state.isSolid || !state.sampling.texture || corners.size() != 4) return state.clip;

    const auto frameOf = [&](float DrawVertex::*x, float DrawVertex::*y) {
        const Point origin{corners[0].*x, corners[0].*y};
        return Transform{corners[3].*x - origin.x,
                         corners[3].*y - origin.y,
                         corners[1].*x - origin.x,
                         corners[1].*y - origin.y,
                         origin.x,
                         origin.y};
    };
    const Transform uvToPixels =
        frameOf(&DrawVertex::x, &DrawVertex::y) * frameOf(&DrawVertex::u, &DrawVertex::v).inverse();
    return state.clip.intersected(uvToPixels(pTextures.upload(state.sampling).visibleUv).inset(-2, -2).rounded());
}

/// Each rectangle is a pass over the batches that reach into it, cut to it.
int Rasteriser::draw(const DrawList& list, std::span<const Batch> batches, FirstRow firstRow,
                     std::span<const Rect> region) {
    const double down = firstRow == FirstRow::top ? 1 : -1;
    const Transform pixelsToClip{.a = 2.0 / list.width, .d = down * 2 / list.height, .tx = -1, .ty = -down};
    const auto scissor = [&](const Rect& rect) {
        glScissor(static_cast<GLint>(rect.left),
                  static_cast<GLint>(firstRow == FirstRow::top ? rect.top : list.height - rect.bottom),
                  static_cast<GLsizei>(rect.width()), static_cast<GLsizei>(rect.height()));
    };

    glViewport(0, 0, list.width, list.height);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    int calls = 0;
    for (const Rect& part : region) {
        scissor(part);
        clearTo(list.ground);
        for (const Batch& batch : batches) {
            if (!reaches(batch, part)) continue;
            const Rect clip = scissorFor(batch).intersected(part);
            if (clip.width() <= 0 || clip.height() <= 0) continue;
            scissor(clip);
            drawBatch(batch, pixelsToClip);
            ++calls;
        }
    }
    return calls;
}

void Rasteriser::drawBatch(const Batch& batch, const Transform& pixelsToClip) {
    const DrawState& state = batch.state;
    if (state.sampling.texture) pTextures.bind(state.sampling, 0);
    for (std::size_t i = 0; i < state.masks.size(); ++i) pTextures.bind(state.masks[i].sampling, i + 1);
    pPrograms.use(state, pixelsToClip);
    if (isOpaque(state))
        glDisable(GL_BLEND);
    else
        blendAs(state.blendMode);

    const DrawVertex& first = batch.mesh.vertices.front();
    feed(GlPrograms::kPosition, 2, GL_FLOAT, &first.x);
    feed(GlPrograms::kUv, 3, GL_FLOAT, &first.u);
    feed(GlPrograms::kColor, 4, GL_UNSIGNED_BYTE, &first.color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.mesh.indices.size()), GL_UNSIGNED_SHORT,
                   batch.mesh.indices.data());
}

}  // namespace frostfin
