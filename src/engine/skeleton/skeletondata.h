// What a skeleton's files hold, checked and with every name resolved. It is shared by all who show that skeleton.
// The files are written by tools/content/rigs.js.
#pragma once

#include "engine/skeleton/skeleton.h"

namespace frostfin {

/// Samples that are evenly spread over an animation.
struct SampledCurve {
    std::vector<double> samples;

    double at(double progress) const;
};

/// One of the numbers of a bone or of a slot's colour.
template <class Whole>
struct KeyedNumber {
    std::size_t index;
    double Whole::*number;

    bool operator==(const KeyedNumber&) const = default;
};

struct BoneAnimation {
    struct AttachmentKey {
        double time;
        std::optional<std::string> attachment;
    };
    struct EventKey {
        double time;
        std::string name, text;
    };

    std::string name;
    double duration = 0;
    std::vector<std::pair<KeyedNumber<Bone>, SampledCurve>> motions;
    std::vector<std::pair<KeyedNumber<Color>, SampledCurve>> tints;
    std::map<std::size_t, std::vector<AttachmentKey>> attachments;  // by slot
    std::vector<EventKey> events;
};

/// A picture as triangles whose corners follow bones.
struct SkinnedMesh {
    struct Pull {
        std::size_t bone;
        Point offset;  // from the bone's pivot, at rest
        double weight;
    };
    struct Corner {
        Point uv;
        std::vector<Pull> pulls;
    };

    std::vector<Corner> corners;
    std::vector<std::uint16_t> triangles;
};

struct SkeletonData {
    struct BoneSetup {
        std::string name;
        std::optional<std::size_t> parent;  // comes earlier
        Bone rest;
    };
    struct SlotSetup {
        std::string name;
        Slot rest;
        std::optional<BlendMode> blendMode;
    };
    using Skin = std::map<std::pair<std::size_t, std::string>, SkinnedMesh>;  // by slot and attachment

    static constexpr const char* kDefaultSkin = "default";

    std::optional<std::size_t> boneIndex(const std::string& name) const;
    std::optional<std::size_t> slotIndex(const std::string& name) const;

    std::shared_ptr<Texture> page;
    std::vector<BoneSetup> bones;
    std::vector<SlotSetup> slots;  // back to front
    std::map<std::string, Skin> skins;
    std::map<std::string, BoneAnimation> animations;
};

}  // namespace frostfin
