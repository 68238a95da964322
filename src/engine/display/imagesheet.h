// One picture cut into frames, as loadImageSheet reads it.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/texture.h"

namespace frostfin {

struct ImageSheet {
    struct Frame {
        Rect uv;
        Size size;    // before its empty margins were trimmed
        Rect placed;  // where what remains lies, from the centre of that size
    };

    std::shared_ptr<Texture> texture;
    std::vector<Frame> frames;
};

}  // namespace frostfin
