// The picture of a skeleton: its bones and slots as they stand now, and the triangles that follow from them.
// The triangles are worked out only when somebody asks, and only for what has changed.
#pragma once

#include "engine/render/painter.h"
#include "engine/skeleton/skeletondata.h"

namespace frostfin {

class SkeletonFigure : public DisplayObject {
public:
    explicit SkeletonFigure(std::shared_ptr<const SkeletonData> data);

    std::vector<Bone> bones;
    std::vector<Slot> slots;

    const SkeletonData& data() const { return *pData; }
    void restBones();
    void restSlots();
    /// Returns whether there is such a skin. What it lacks comes from the default one.
    bool wear(const std::string& skin);
    /// Null when neither skin has it.
    const SkinnedMesh* meshOf(std::size_t slot, const std::string& attachment) const;
    void updateWorldTransform();
    /// From the bone to the figure's coordinates in the rest pose.
    const Transform& restWorld(std::size_t bone) const { return pRestWorld[bone]; }

    std::optional<Rect> localBounds() const override;
    void draw(Painter& painter) const override;

    /// Touches that fall between its parts, within its bounds, go to what lies beneath.
    bool hitsOnlyWhereDrawn = false;

protected:
    bool usesAnchor() const override { return false; }
    bool containsLocal(Point point) const override;
    void collectOwnTextures(std::vector<std::shared_ptr<Texture>>& textures) const override {
        if (pData->page) textures.push_back(pData->page);
    }

private:
    struct PosedMesh {
        const SkinnedMesh* mesh = nullptr;  // null when the bones have moved since
        std::string attachment;             // that `mesh` was found for, in the skin worn
        std::vector<Vertex> vertices;
        Rect bounds;
    };

    /// Null when the slot shows nothing.
    PosedMesh* posed(std::size_t slot) const;

    std::shared_ptr<const SkeletonData> pData;
    std::string pSkin = SkeletonData::kDefaultSkin;
    std::vector<Transform> pRestWorld;      // by bone
    mutable std::vector<PosedMesh> pPosed;  // by slot
};

}  // namespace frostfin
