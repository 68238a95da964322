// The GPU's copies of textures: made when a texture is first drawn, deleted once the texture is gone
// or its screen has been left.
#pragma once

#include <functional>
#include <map>

#include "engine/render/drawlist.h"

namespace frostfin {

/// The GL context must be current during every call, the constructor and destructor included.
class GlTextures {
public:
    struct Copy {
        bool serves(const Sampling& sampling) const {
            return sampling.isReduced ? hasMipmaps || !allowsMipmaps : !isHalved;
        }

        unsigned name = 0;
        Rect visibleUv;         // beyond it all is transparent, filtering included
        bool isHalved = false;  // enough for as long as the picture is only drawn reduced
        bool isOpaque = false, allowsMipmaps = false, hasMipmaps = false, usesMipmaps = false;
    };

    GlTextures();
    GlTextures(const GlTextures&) = delete;
    ~GlTextures();

    /// Getting the pixels of a capture draws it, so this is not for the middle of a frame.
    Copy& upload(const Sampling& sampling);
    /// Uploads a texture that has no copy yet, whole and with its mipmaps, so that no size of drawing needs it again.
    /// A copy that there is already stays as it is: another would change pixels that were drawn from it.
    void ready(const std::shared_ptr<Texture>& texture);
    void bind(const Sampling& sampling, std::size_t unit);
    /// Whether the texture has a copy for drawing it so.
    bool serves(const Sampling& sampling) const {
        const auto found = pCopies.find(sampling.texture);
        return found != pCopies.end() && found->second.serves(sampling);
    }
    /// Whether the picture would be uploaded from its halved pixels, if it were drawn so now.
    bool wouldHalve(const Sampling& sampling) const {
        return sampling.isReduced && !pCopies.contains(sampling.texture);
    }
    /// Copies made, of any kind.
    int uploads() const { return pUploads; }
    void deleteUnused();
    /// Deletes the copies of the spare textures that the frame does not draw.
    void deleteSpare(const DrawList& frame);
    /// A frame that brings a screenful of new pictures starts a new screen: the copies that it has no use for,
    /// those of what it hides included, are deleted at once, so that two screens are never in memory together.
    /// That spoils what was drawn before, and then it returns true: the driver is then to be made to let go of
    /// what was deleted.
    bool makeRoomFor(const DrawList& frame);
    /// After a frame's uploads (and, in a frame that decodes a great many pixels, also along the way): gives the
    /// memory of large pictures' decoding back to the system, as the next picture would rarely fit into it and
    /// would be decoded into fresh memory beside it.
    void releaseDecodingMemory();
    /// How many copies have been made again, for a new size of drawing: each may change pixels that did not move.
    int replacements() const { return pReplacements; }

    /// A bound texture of this size, with the pixels given or, for null, undefined ones.
    static unsigned create(int width, int height, const Pixel* pixels);

private:
    Copy& upload(const Sampling& sampling, bool forEverySize);
    /// Named, bound, and without pixels yet.
    static unsigned bindNew();
    bool allowsMipmaps(const Bitmap& bitmap) const;
    void deleteIf(const std::function<bool(const std::shared_ptr<Texture>&)>& isSpare);

    std::map<std::weak_ptr<Texture>, Copy, std::owner_less<>> pCopies;
    double pDecodedPixels = 0;  // since the last release
    int pLargestSide = 0, pReplacements = 0, pUploads = 0;
    bool pMipmapsAnySize = false;
};

}  // namespace frostfin
