/*
 * Learns a picture's size from its header and leaves the decoding until pixels are asked for.
 * loadTexture picks the cache key and the reader. Texture then serves pixels from the bitmap left
 * by its stencil, from its source, from a decoding begun ahead or from a fresh one, in that order.
 */
#include "engine/render/texture.h"

#include <fstream>
#include <sstream>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/render/polygon.h"
#include "engine/render/weakcache.h"

namespace frostfin {
namespace {

void reportDamaged(const std::string& file) {
    reportFault(Fault::Kind::corruptFile, fmt::format("the picture {} is damaged or too large", file));
}

std::shared_ptr<Texture> reportMissing(const std::string& file) {
    reportFault(Fault::Kind::missingFile, fmt::format("the picture {} is missing", file));
    return nullptr;
}

std::shared_ptr<Texture> textureOf(const std::string& file, std::istream&& header, Texture::Reader read) {
    if (!header) return reportMissing(file);
    const auto size = peekImageSize(header);
    if (!size) {
        reportDamaged(file);
        return nullptr;
    }
    return std::make_shared<Texture>(*size, file, std::move(read));
}

}  // namespace

Texture::Texture(Size size, std::string file, Reader read)
    : pSize(size), pFile(std::move(file)), pRead(std::move(read)) {}

Bitmap Texture::pixels() {
    return pixels(false);
}

Bitmap Texture::halvedPixels() {
    return pixels(true);
}

Bitmap Texture::pixels(bool isHalved) {
    const auto halvedIfAsked = [isHalved](Bitmap bitmap) {
        if (!isHalved) return bitmap;
        return bitmap.halved();
    };
    if (pDecoded) return halvedIfAsked(*std::exchange(pDecoded, std::nullopt));
    if (!pRead) return halvedIfAsked(pSource());
    // Taken out whether it fits or not. One begun for the other size is dropped and the picture
    // decoded afresh; one that fits but yields nothing goes straight to the report, with no second
    // attempt.
    const auto ahead = std::exchange(pAhead, {});
    if (ahead && ahead->isHalved() == isHalved) {
        if (auto bitmap = ahead->take()) return std::move(*bitmap);
    } else if (auto bitmap = decodeImage(pRead())) {
        return halvedIfAsked(std::move(*bitmap));
    }
    reportDamaged(pFile);
    // Callers still get a bitmap, while size() goes on giving the size from the header.
    return Bitmap(1, 1);
}

bool Texture::decodeAhead(bool isHalved) {
    if (!pRead || pDecoded) return true;
    // Asking again for the same size keeps the decoding under way; asking for the other size
    // replaces it.
    if (!pAhead || pAhead->isHalved() != isHalved) pAhead = std::make_unique<Decoding>(pRead(), isHalved);
    return pAhead->isDone();
}

const Stencil& Texture::stencil() {
    if (!pStencil) {
        pDecoded = pixels();
        pStencil.emplace(*pDecoded, &Pixel::g);
    }
    return *pStencil;
}

const std::vector<Point>& Texture::outline(double coarseness) {
    const auto [entry, isNew] = pOutlines.try_emplace(coarseness);
    // Traced once for each coarseness. A map's entries stay put, so references returned earlier
    // survive later calls.
    if (isNew) entry->second = polygon::simplified(Stencil(pixels(), &Pixel::a).outline(), coarseness);
    return entry->second;
}

std::shared_ptr<Texture> loadTexture(const std::string& file, Directory directory) {
    static WeakCache<std::pair<std::string, std::size_t>, Texture> byPathAndContent;

    const auto path = files().pathFor(file, directory);
    if (!path) return reportMissing(file);
    if (directory == Directory::resource) {
        // The reader goes back to the file at each decoding, so the texture holds none of its
        // encoded bytes.
        return byPathAndContent.share({*path, 0}, [&] {
            return textureOf(file, std::ifstream(*path, std::ios::binary),
                             [file] { return files().read(file).value_or(""); });
        });
    }

    // A photo or a download may be replaced or deleted while it is shown, so its bytes are taken now.
    const auto bytes = files().read(file, directory);
    if (!bytes) return reportMissing(file);
    // With the content's hash in the key, a replaced file gets a texture of its own, while users
    // of the old one keep theirs.
    return byPathAndContent.share({*path, std::hash<std::string>()(*bytes)}, [&] {
        return textureOf(file, std::istringstream(*bytes), [kept = *bytes] { return kept; });
    });
}

}  // namespace frostfin
