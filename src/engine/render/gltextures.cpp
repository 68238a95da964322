#include "engine/render/gltextures.h"

#include <GLES2/gl2.h>

#include <bit>
#include <set>

#include "engine/render/texture.h"
#include "platform/memory.h"

namespace frostfin {
namespace {

constexpr double kScreenful = 1.2e6;  // pixels
// New pictures of about a screen of 1280 by 800 pixels in one frame start a new screen.
constexpr double kNewScreen = 1e6;
// Decoding a picture of this many pixels or more leaves megabytes free, in holes that the next one may not fit.
constexpr double kLargeDecoding = 250'000, kManyDecoded = 2e6;

using Textures = std::set<std::shared_ptr<Texture>>;

Textures texturesOf(std::span<const Batch> batches) {
    Textures all;
    for (const Batch& batch : batches) {
        all.insert(batch.state.sampling.texture);
        for (const MaskLayer& mask : batch.state.masks) all.insert(mask.sampling.texture);
    }
    all.erase(nullptr);
    return all;
}

bool describes(GLenum what, std::string_view part) {
    const auto* text = reinterpret_cast<const char*>(glGetString(what));
    return text && std::string_view(text).find(part) != std::string_view::npos;
}

bool isPowerOfTwo(int number) {
    return std::has_single_bit(static_cast<unsigned>(number));
}

/// Into the bound texture. A compact level takes half the memory, which a software driver keeps in ours.
void uploadPacked(int level, int width, int height, const void* packed) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 2);  // rows of an odd width end between words
    glTexImage2D(GL_TEXTURE_2D, level, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, packed);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
}

void uploadLevel(int level, const Bitmap& bitmap, bool isCompact) {
    if (!isCompact) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        return;
    }
    uploadPacked(level, bitmap.width, bitmap.height, bitmap.toRgb565().data());
}

/// Packed where it lies: a map tile's packed copy beside its pixels would be 2 MiB more at the height of its
/// opening, when every tile is decoded at once.
void uploadLastUse(Bitmap& bitmap, bool isCompact) {
    if (!isCompact) return uploadLevel(0, bitmap, false);
    uploadPacked(0, bitmap.width, bitmap.height, bitmap.packRgb565InPlace());
}

/// For the bound texture. A software driver takes several times as long to make them itself.
void uploadMipmapsOf(Bitmap bitmap, bool isCompact) {
    for (int level = 1; bitmap.pixels.size() > 1; ++level) {
        bitmap = bitmap.halved();
        uploadLevel(level, bitmap, isCompact);
    }
}

/// A large opaque picture is a background or a part of one, whose gradients a dither keeps smooth at 16 bits.
/// Small ones stay exact, as flat colours of icons and buttons would show the dither.
bool isCompactable(const Bitmap& bitmap, bool isOpaque) {
    constexpr int kLeastSide = 500;
    return isOpaque && std::max(bitmap.width, bitmap.height) >= kLeastSide;
}

}  // namespace

GlTextures::GlTextures()
    : pMipmapsAnySize(describes(GL_EXTENSIONS, "GL_OES_texture_npot") || describes(GL_VERSION, "OpenGL ES 3")) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &pLargestSide);
}

GlTextures::~GlTextures() {
    for (const auto& [texture, copy] : pCopies) glDeleteTextures(1, &copy.name);
}

unsigned GlTextures::create(int width, int height, const Pixel* pixels) {
    const unsigned name = bindNew();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

unsigned GlTextures::bindNew() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

/// A picture is first uploaded for the one size at which it is drawn. If another is wanted, it comes again for all.
GlTextures::Copy& GlTextures::upload(const Sampling& sampling) {
    return upload(sampling, false);
}

void GlTextures::ready(const std::shared_ptr<Texture>& texture) {
    if (texture && !pCopies.contains(texture)) upload({texture}, true);
}

GlTextures::Copy& GlTextures::upload(const Sampling& sampling, bool forEverySize) {
    const auto found = pCopies.find(sampling.texture);
    const bool isFirst = found == pCopies.end();
    if (!isFirst && found->second.serves(sampling)) return found->second;

    if (!isFirst) ++pReplacements;
    ++pUploads;
    pDecodedPixels += sampling.texture->size().width * sampling.texture->size().height;
    const bool isHalved = wouldHalve(sampling) && !forEverySize;
    Bitmap bitmap = isHalved ? sampling.texture->halvedPixels() : sampling.texture->pixels();
    while (std::max(bitmap.width, bitmap.height) > std::max(pLargestSide, 1)) bitmap = bitmap.halved();

    Copy& copy = pCopies[sampling.texture];
    glDeleteTextures(1, &copy.name);
    copy = {.name = bindNew(),
            .visibleUv =
                Transform{.a = 1.0 / bitmap.width, .d = 1.0 / bitmap.height}(bitmap.extentOf(&Pixel::a).inset(-1, -1)),
            .isHalved = isHalved,
            .isOpaque = bitmap.isOpaque(),
            .allowsMipmaps = allowsMipmaps(bitmap)};
    const bool isCompact = isCompactable(bitmap, copy.isOpaque);
    copy.hasMipmaps = copy.allowsMipmaps && (isHalved || !isFirst || forEverySize);
    if (copy.hasMipmaps) {
        uploadLevel(0, bitmap, isCompact);
        uploadMipmapsOf(std::move(bitmap), isCompact);
    } else {
        uploadLastUse(bitmap, isCompact);
    }
    // A screen as large as the map would otherwise spread its decoding over ever more of the heap.
    if (pDecodedPixels >= kManyDecoded) releaseDecodingMemory();
    return copy;
}

bool GlTextures::allowsMipmaps(const Bitmap& bitmap) const {
    // A screen-sized picture shrinks only in passing, which is not worth their memory.
    return bitmap.pixels.size() < kScreenful &&
           (pMipmapsAnySize || (isPowerOfTwo(bitmap.width) && isPowerOfTwo(bitmap.height)));
}

void GlTextures::bind(const Sampling& sampling, std::size_t unit) {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    Copy& copy = upload(sampling);
    glBindTexture(GL_TEXTURE_2D, copy.name);

    const bool wantsMipmaps = sampling.isReduced && copy.hasMipmaps;
    if (wantsMipmaps != std::exchange(copy.usesMipmaps, wantsMipmaps))
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, wantsMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

void GlTextures::deleteUnused() {
    deleteIf([](const auto& texture) { return !texture; });
}

void GlTextures::deleteSpare(const DrawList& frame) {
    if (frame.spare.empty()) return;
    Textures used = texturesOf(frame.batches);
    for (const Sampling& sampling : frame.soon) used.insert(sampling.texture);
    const Textures spare(frame.spare.begin(), frame.spare.end());
    deleteIf([&](const auto& texture) { return spare.contains(texture) && !used.contains(texture); });
}

void GlTextures::releaseDecodingMemory() {
    if (pDecodedPixels >= kLargeDecoding) platform::releaseFreeMemory();
    pDecodedPixels = 0;
}

bool GlTextures::makeRoomFor(const DrawList& frame) {
    // What lies under a covering picture may never be uploaded, and would be new in every frame. A new picture
    // is taken to be opaque: if it is not, what it was thought to hide is uploaded again as it is drawn.
    const auto isCovering = [&](const Batch& batch) {
        if (!batch.coversArea) return false;
        const auto found = pCopies.find(batch.state.sampling.texture);
        return found == pCopies.end() || found->second.isOpaque;
    };
    auto first = frame.batches.end();
    while (first != frame.batches.begin() && !isCovering(*--first)) {
    }
    const std::span<const Batch> visible(first, frame.batches.end());
    double newPixels = 0;
    for (const auto& texture : texturesOf(visible))
        if (!pCopies.contains(texture)) newPixels += texture->size().width * texture->size().height;
    if (newPixels < kNewScreen) return false;
    // A screen laid over the last one hides it whole: the last one's pictures go too, and come again when it is
    // uncovered, as they would if it were opened anew.
    const Textures needed = texturesOf(visible);
    deleteIf([&](const auto& texture) { return !needed.contains(texture); });
    return true;
}

void GlTextures::deleteIf(const std::function<bool(const std::shared_ptr<Texture>&)>& isSpare) {
    std::erase_if(pCopies, [&](const auto& entry) {
        if (!isSpare(entry.first.lock())) return false;
        glDeleteTextures(1, &entry.second.name);
        return true;
    });
}

}  // namespace frostfin
