// The shaders. Each combination of features gets a program of its own when first drawn,
// so that a plain picture costs one lookup and one multiplication a pixel.
#pragma once

#include <map>
#include <string>

#include "engine/render/drawlist.h"

namespace frostfin {

/// The GL context must be current during every call, the destructor included.
class GlPrograms {
public:
    enum Attribute : unsigned { kPosition, kUv, kColor };

    GlPrograms() = default;
    GlPrograms(const GlPrograms&) = delete;
    ~GlPrograms();

    /// The program reads the texture from unit 0 and the masks from the units after it.
    /// Throws when the driver rejects it.
    void use(const DrawState& state, const Transform& pixelsToClip);

private:
    struct Program {
        unsigned name;
        int toClip, intensity, toMask;  // where the uniforms are
    };

    static Program link(const DrawState& state);

    std::map<std::string, Program> pByFeatures;
};

}  // namespace frostfin
