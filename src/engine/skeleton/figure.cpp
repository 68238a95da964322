/*
 * Turns bones and slots into triangles, and answers for their bounds and hits. Bone values become
 * world transforms in updateWorldTransform, which marks the posed meshes stale; posed then
 * rebuilds a slot's mesh when bounds, a hit test or drawing first asks for it. Whoever writes to a
 * bone must therefore call updateWorldTransform afterwards, or the old triangles stay. Slots can
 * be written to freely, since their attachment and colour are read again at each request.
 */
#include "engine/skeleton/figure.h"

namespace frostfin {

// The sizes are read from data before it is moved from, because bones and slots are declared ahead
// of pData.
SkeletonFigure::SkeletonFigure(std::shared_ptr<const SkeletonData> data)
    : bones(data->bones.size()), slots(data->slots.size()), pData(std::move(data)), pPosed(slots.size()) {
    restBones();
    restSlots();
    // Must follow restBones directly, while the world transforms are still those of the rest pose.
    for (const Bone& bone : bones) pRestWorld.push_back(bone.world);
}

void SkeletonFigure::restBones() {
    for (std::size_t i = 0; i < bones.size(); ++i) bones[i] = pData->bones[i].rest;
    updateWorldTransform();
}

void SkeletonFigure::restSlots() {
    for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = pData->slots[i].rest;
}

bool SkeletonFigure::wear(const std::string& skin) {
    if (!pData->skins.contains(skin)) return false;
    pSkin = skin;
    // The same attachment name may now mean another mesh.
    for (auto& stale : pPosed) stale.mesh = nullptr;
    return true;
}

void SkeletonFigure::updateWorldTransform() {
    // One pass is enough because a parent has a lower index than its child. A parent at x 10 with
    // xScale 2 puts a child at x 5 at 10 + 2 * 5 = 20.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        Bone& bone = bones[i];
        bone.world = Transform::of({bone.x, bone.y}, bone.rotation, bone.xScale, bone.yScale);
        if (const auto parent = pData->bones[i].parent) bone.world = bones[*parent].world * bone.world;
    }
    for (auto& stale : pPosed) stale.mesh = nullptr;
}

const SkinnedMesh* SkeletonFigure::meshOf(std::size_t slot, const std::string& attachment) const {
    for (const std::string& name : {pSkin, std::string(SkeletonData::kDefaultSkin)}) {
        const auto skin = pData->skins.find(name);
        if (skin == pData->skins.end()) continue;
        if (const auto found = skin->second.find({slot, attachment}); found != skin->second.end())
            return &found->second;
    }
    return nullptr;
}

SkeletonFigure::PosedMesh* SkeletonFigure::posed(std::size_t slot) const {
    const auto& [color, attachment] = slots[slot];
    // A slot without an attachment, or with an alpha not above 0, costs no lookup.
    if (!attachment || !(color.a > 0)) return nullptr;
    PosedMesh& result = pPosed[slot];
    // Looking the mesh up by name is what most of a still figure's frame would cost.
    if (result.mesh && result.attachment == *attachment) return &result;
    const SkinnedMesh* mesh = meshOf(slot, *attachment);
    if (!mesh) return nullptr;
    result.attachment = *attachment;
    if (std::exchange(result.mesh, mesh) == mesh) return &result;

    result.vertices.clear();
    for (const auto& [uv, pulls] : mesh->corners) {
        Point position;
        // The weights of a corner add up to 1. Pulled to x 10 with 0.75 and to x 30 with 0.25, it
        // lies at 15.
        for (const auto& pull : pulls) position = position + bones[pull.bone].world(pull.offset) * pull.weight;
        const Rect spot = Rect::at(position, {});
        result.bounds = result.vertices.empty() ? spot : result.bounds.united(spot);
        result.vertices.push_back({position, uv});
    }
    return &result;
}

std::optional<Rect> SkeletonFigure::localBounds() const {
    std::optional<Rect> all;
    for (std::size_t slot = 0; slot < slots.size(); ++slot)
        if (const PosedMesh* shown = posed(slot)) all = all.value_or(shown->bounds).united(shown->bounds);
    return all;
}

bool SkeletonFigure::containsLocal(Point point) const {
    if (!hitsOnlyWhereDrawn) return DisplayObject::containsLocal(point);
    // Tells by its sign on which side of the line from a to b the point lies; 0 is on the line.
    // For (0,0), (4,0), (0,4) and the point (1,1) the three values are 4, 8 and 4. Equal signs
    // mean inside, and both signs are accepted since a triangle may be wound, or mirrored, either
    // way.
    const auto side = [](Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const PosedMesh* shown = posed(slot);
        if (!shown || !shown->bounds.contains(point)) continue;
        const auto& corners = shown->mesh->triangles;
        for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
            const Point a = shown->vertices[corners[i]].position, b = shown->vertices[corners[i + 1]].position,
                        c = shown->vertices[corners[i + 2]].position;
            const double ab = side(a, b, point), bc = side(b, c, point), ca = side(c, a, point);
            if ((ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0)) return true;
        }
    }
    return false;
}

void SkeletonFigure::draw(Painter& painter) const {
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        PosedMesh* shown = posed(slot);
        if (!shown || !painter.sees(shown->bounds)) continue;
        // Colour is written at each drawing, so a tint does not force the corners to be posed
        // again.
        for (Vertex& vertex : shown->vertices) vertex.color = slots[slot].color;
        painter.triangles(pData->page, shown->vertices, shown->mesh->triangles, pData->slots[slot].blendMode);
    }
}

}  // namespace frostfin
