#include "engine/render/drawlist.h"

#include <limits>
#include <span>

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

constexpr double kMargin = 2;  // pixels round a change, for edges that fall between pixels
// Each rectangle costs a pass through the batches that reach it: two are joined when that adds less than this
// many pixels to draw.
constexpr double kJoiningArea = 48 * 48;
// Enough that snow or sparkles over the whole screen stay many small rectangles, rather than a few that cover most
// of it; where the passes grow too many, the rasteriser draws the rectangle round them all instead.
constexpr std::size_t kMostRects = 24;
constexpr double kMostShare = 0.6;              // of the screen, beyond which one pass over all of it is cheaper
constexpr std::size_t kMostPairings = 1 << 16;  // of batches weighed against each other

double areaOf(const Rect& rect) {
    return std::max(rect.width(), 0.0) * std::max(rect.height(), 0.0);
}

/// The pixels that joining two rectangles would add to drawing them apart.
double wasteOfJoining(const Rect& a, const Rect& b) {
    return areaOf(a.united(b)) - areaOf(a) - areaOf(b) + areaOf(a.intersected(b));
}

/// Rectangles that are kept apart, joined when that costs little or when they grow too many.
class Region {
public:
    explicit Region(const Rect& screen) : pScreen(screen) {}

    void add(const Rect& changed) {
        const Rect grown = changed.inset(-kMargin, -kMargin);
        Rect rect = Rect{std::floor(grown.left), std::floor(grown.top), std::ceil(grown.right), std::ceil(grown.bottom)}
                        .intersected(pScreen);
        if (!hasArea(rect)) return;
        if (std::ranges::any_of(pRects, [&](const Rect& kept) { return kept.united(rect) == kept; })) return;
        for (auto kept = pRects.begin(); kept != pRects.end();) {
            if (wasteOfJoining(*kept, rect) <= kJoiningArea) {
                rect = rect.united(*kept);
                pRects.erase(kept);
                kept = pRects.begin();
            } else {
                ++kept;
            }
        }
        pRects.push_back(rect);
        if (pRects.size() > kMostRects) joinCheapest();
    }

    void addAll() { pRects = {pScreen}; }

    std::vector<Rect> rects() const {
        double area = 0;
        for (const Rect& rect : pRects) area += areaOf(rect);
        if (area > kMostShare * areaOf(pScreen)) return {pScreen};
        return pRects;
    }

private:
    void joinCheapest() {
        std::size_t first = 0, second = 1;
        double least = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < pRects.size(); ++i)
            for (std::size_t j = i + 1; j < pRects.size(); ++j)
                if (const double waste = wasteOfJoining(pRects[i], pRects[j]); waste < least)
                    least = waste, first = i, second = j;
        const Rect joined = pRects[first].united(pRects[second]);
        pRects.erase(pRects.begin() + static_cast<std::ptrdiff_t>(second));
        pRects.erase(pRects.begin() + static_cast<std::ptrdiff_t>(first));
        add(joined);
    }

    Rect pScreen;
    std::vector<Rect> pRects;
};

struct Triangles {
    const Mesh& mesh;

    std::size_t size() const { return mesh.indices.size() / 3; }
    const DrawVertex& corner(std::size_t triangle, std::size_t k) const {
        return mesh.vertices[mesh.indices[3 * triangle + k]];
    }
    bool same(std::size_t triangle, const Triangles& other, std::size_t otherTriangle) const {
        for (std::size_t k = 0; k < 3; ++k)
            if (!(corner(triangle, k) == other.corner(otherTriangle, k))) return false;
        return true;
    }
    Rect bounds(std::size_t triangle) const {
        Rect all = Rect::at({corner(triangle, 0).x, corner(triangle, 0).y}, {});
        for (std::size_t k = 1; k < 3; ++k)
            all = all.united(Rect::at({corner(triangle, k).x, corner(triangle, k).y}, {}));
        return all;
    }
};

/// Gathers the bounds of triangles one after the other, which mostly lie together, before the region weighs them.
class Run {
public:
    Run(Region& region, const Rect& clip) : pRegion(region), pClip(clip) {}
    Run(const Run&) = delete;
    ~Run() {
        if (pHasRect) pRegion.add(pRect);
    }

    void add(const Rect& bounds) {
        const Rect rect = bounds.intersected(pClip);
        if (rect.width() < 0 || rect.height() < 0) return;
        if (pHasRect && pRect.united(rect) == pRect) return;
        if (pHasRect && wasteOfJoining(pRect, rect) <= kJoiningArea) {
            pRect = pRect.united(rect);
            return;
        }
        if (pHasRect) pRegion.add(pRect);
        pRect = rect;
        pHasRect = true;
    }

private:
    Region& pRegion;
    Rect pClip, pRect;
    bool pHasRect = false;
};

/// Triangles that stay where they were in the order leave their pixels as they were.
void addChangedTriangles(const Batch& before, const Batch& after, Region& region) {
    if (before.mesh == after.mesh) return;
    const Triangles old{before.mesh}, now{after.mesh};
    std::size_t head = 0, tail = 0;
    const std::size_t shorter = std::min(old.size(), now.size());
    while (head < shorter && old.same(head, now, head)) ++head;
    while (tail < shorter - head && old.same(old.size() - 1 - tail, now, now.size() - 1 - tail)) ++tail;
    const std::size_t oldEnd = old.size() - tail, nowEnd = now.size() - tail;
    Run run(region, after.state.clip);
    if (oldEnd == nowEnd) {
        for (std::size_t i = head; i < oldEnd; ++i)
            if (!old.same(i, now, i)) run.add(old.bounds(i).united(now.bounds(i)));
        return;
    }
    for (std::size_t i = head; i < oldEnd; ++i) run.add(old.bounds(i));
    for (std::size_t i = head; i < nowEnd; ++i) run.add(now.bounds(i));
}

/// Pairs batches of the same state, in order, as many as can be: the longest common subsequence.
std::vector<std::pair<std::size_t, std::size_t>> pairBatches(std::span<const Batch> old, std::span<const Batch> now) {
    const auto alike = [&](std::size_t i, std::size_t j) { return old[i].state == now[j].state; };
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::size_t head = 0, tail = 0;
    const std::size_t shorter = std::min(old.size(), now.size());
    while (head < shorter && alike(head, head)) pairs.emplace_back(head, head), ++head;
    while (tail < shorter - head && alike(old.size() - 1 - tail, now.size() - 1 - tail)) ++tail;

    const std::size_t rows = old.size() - tail - head, columns = now.size() - tail - head;
    if (rows && columns && rows * columns <= kMostPairings) {
        // longest[i][j]: of old[head + i ...] against now[head + j ...]
        std::vector<std::uint16_t> longest((rows + 1) * (columns + 1));
        const auto at = [&](std::size_t i, std::size_t j) -> std::uint16_t& { return longest[i * (columns + 1) + j]; };
        for (std::size_t i = rows; i-- > 0;)
            for (std::size_t j = columns; j-- > 0;)
                at(i, j) = alike(head + i, head + j) ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        for (std::size_t i = 0, j = 0; i < rows && j < columns;) {
            if (alike(head + i, head + j))
                pairs.emplace_back(head + i++, head + j++);
            else if (at(i + 1, j) >= at(i, j + 1))
                ++i;
            else
                ++j;
        }
    }
    for (std::size_t k = tail; k-- > 0;) pairs.emplace_back(old.size() - 1 - k, now.size() - 1 - k);
    return pairs;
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

std::vector<Rect> changedRegion(const DrawList& before, const DrawList& after) {
    Region region(Rect(0, 0, after.width, after.height));
    if (before.width != after.width || before.height != after.height || before.area != after.area ||
        !(before.ground == after.ground)) {
        region.addAll();
        return region.rects();
    }
    std::vector<bool> oldPaired(before.batches.size()), nowPaired(after.batches.size());
    for (const auto& [i, j] : pairBatches(before.batches, after.batches)) {
        oldPaired[i] = nowPaired[j] = true;
        addChangedTriangles(before.batches[i], after.batches[j], region);
    }
    for (std::size_t i = 0; i < before.batches.size(); ++i)
        if (!oldPaired[i]) region.add(before.batches[i].bounds);
    for (std::size_t j = 0; j < after.batches.size(); ++j)
        if (!nowPaired[j]) region.add(after.batches[j].bounds);
    return region.rects();
}

}  // namespace frostfin
