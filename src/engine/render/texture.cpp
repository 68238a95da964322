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

std::shared_ptr<Texture> textureOf(const std::string& file, std::istream&& header, std::function<std::string()> read) {
    if (!header) return reportMissing(file);
    const auto size = peekImageSize(header);
    if (!size) {
        reportDamaged(file);
        return nullptr;
    }
    return std::make_shared<Texture>(*size, [file, read = std::move(read)] {
        if (auto bitmap = decodeImage(read())) return std::move(*bitmap);
        reportDamaged(file);
        return Bitmap(1, 1);
    });
}

}  // namespace

Bitmap Texture::pixels() {
    if (pDecoded) return *std::exchange(pDecoded, std::nullopt);
    return pSource();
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
    if (isNew) entry->second = polygon::simplified(Stencil(pixels(), &Pixel::a).outline(), coarseness);
    return entry->second;
}

std::shared_ptr<Texture> loadTexture(const std::string& file, Directory directory) {
    static WeakCache<std::pair<std::string, std::size_t>, Texture> byPathAndContent;

    const auto path = files().pathFor(file, directory);
    if (!path) return reportMissing(file);
    if (directory == Directory::resource) {
        return byPathAndContent.share({*path, 0}, [&] {
            return textureOf(file, std::ifstream(*path, std::ios::binary),
                             [file] { return files().read(file).value_or(""); });
        });
    }

    // A photo or a download may be replaced or deleted while it is shown, so its bytes are taken now.
    const auto bytes = files().read(file, directory);
    if (!bytes) return reportMissing(file);
    return byPathAndContent.share({*path, std::hash<std::string>()(*bytes)}, [&] {
        return textureOf(file, std::istringstream(*bytes), [kept = *bytes] { return kept; });
    });
}

}  // namespace frostfin
