#include "engine/render/drawlist.h"

namespace frostfin {
namespace {

constexpr std::size_t kLookBack = 24;  // batches

bool hasArea(const Rect& rect) {
    return rect.width() > 0 && rect.height() > 0;
}

Batch* batchToJoin(std::vector<Batch>& batches, const DrawState& state, const Rect& bounds, std::size_t vertices) {
    const auto end = batches.rbegin() + std::min(batches.size(), kLookBack);
    for (auto batch = batches.rbegin(); batch != end; ++batch) {
        if (batch->state == state && batch->mesh.vertices.size() + vertices <= Mesh::kMostVertices) return &*batch;
        if (hasArea(batch->bounds.intersected(bounds))) break;
    }
    return nullptr;
}

}  // namespace

void DrawList::add(const DrawState& state, const Mesh& mesh) {
    const Rect bounds = mesh.bounds().intersected(state.clip);
    if (!hasArea(bounds) || mesh.vertices.size() > Mesh::kMostVertices) return;

    Batch* batch = batchToJoin(batches, state, bounds, mesh.vertices.size());
    if (!batch) batch = &batches.emplace_back(Batch{.state = state, .bounds = bounds});
    batch->bounds = batch->bounds.united(bounds);
    // A pixel is drawn when its centre is covered.
    batch->coversArea |= state.isSolid && bounds.united(area.inset(0.25, 0.25)) == bounds;
    batch->mesh.append(mesh);
}

}  // namespace frostfin
