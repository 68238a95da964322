// The layout check: watches each game and screen for a while, as a child would see it, and reports what a child
// could not reach or see whole. Everything is read from the live display tree: what has touch or tap listeners,
// what moves, and where the control bar, the coin bar and the progress bar stand.
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/booksystem/sceneitems/speechbutton.h"
#include "core/booksystem/scenelayer.h"
#include "core/globals.h"
#include "core/libs/backbutton.h"
#include "core/libs/canvas.h"
#include "core/libs/speechbutton.h"
#include "core/libs/wallet/wallet.h"
#include "drive/commands.h"
#include "engine/display/image.h"
#include "engine/display/screen.h"
#include "engine/display/text.h"
#include "engine/input/input.h"
#include "engine/skeleton/skeleton.h"
#include "engine/widgets/scrollview.h"

namespace frostfin {
namespace {

constexpr Size kAlwaysSeen{1275, 750};      // the central part of the canvas that every screen shape shows
constexpr double kSlack = 8;                // units of overlap that no eye or finger notices
constexpr double kSharedShare = 0.1;        // of the smaller of two things, before they are seen to overlap
constexpr double kSurfaceShare = 0.6;       // of the always-seen area: a ground, a backdrop or a shield, not a thing
constexpr double kSceneryShare = 0.8;       // of the always-seen width or height
constexpr double kThing = 90;               // across: the least that anything to touch or follow is made
constexpr int kShapeSamples = 12;           // a side, on the common part of two boxes, to find where both shapes lie
constexpr double kCoverShare = 0.25;        // of a figure, hidden by what a finger holds in front of it
constexpr double kTransitSpeed = 0.5;       // units a frame across an edge: on its way in or out, not lying there
constexpr std::size_t kTransitFrames = 15;  // to either side of a frame, to tell a passage from a sway
constexpr int kLingering = 8;               // frames in a row that make a passing overlap a place
constexpr Millis kWatch = 2500ms;

struct Bar {
    std::string name;
    Ref<DisplayObject> object;
};

/// What a thing was seen as in one frame.
struct Sighting {
    Rect bounds;
    Point centre;
    bool isReachable = false;  // a finger somewhere on it would reach it first
    bool isHeld = false;       // a finger holds it, dragging it or pressing it down
    std::size_t depth = 0;     // in the order of drawing: what comes later is in front
};

struct Track {
    Ref<DisplayObject> object;
    std::string name;  // taken while it is still in its place in the tree
    bool isTouchable = false, hasMoved = false;
    bool isPlayed = false;  // an animal, or a piece of the book game, rather than the place's weather and wildlife
    bool isFigure = false;  // an animal or a character, which a child follows whether it moves or stands
    std::vector<std::optional<Sighting>> frames;
};

std::optional<Rect> unite(std::optional<Rect> a, std::optional<Rect> b) {
    if (!a) return b;
    if (!b) return a;
    return a->united(*b);
}

double area(const Rect& rect) {
    return std::max(0.0, rect.width()) * std::max(0.0, rect.height());
}

bool isEmpty(const Rect& rect) {
    return rect.width() <= 0 || rect.height() <= 0;
}

bool overlaps(const Rect& a, const Rect& b) {
    const Rect common = a.intersected(b);
    return common.width() > kSlack && common.height() > kSlack;
}

/// Round buttons in a cross, or pictures whose transparent corners meet, share a sliver of their boxes.
bool coversMuchOf(const Rect& a, const Rect& b) {
    return overlaps(a, b) && area(a.intersected(b)) > kSharedShare * std::min(area(a), area(b));
}

std::optional<Rect> clipTo(std::optional<Rect> bounds, const std::optional<Rect>& window) {
    if (bounds && window) bounds = bounds->intersected(*window);
    if (bounds && isEmpty(*bounds)) return {};
    return bounds;
}

/// A scrolling view shows only what lies in its window, to which its bounds are pinned.
std::optional<Rect> windowOf(const Ref<DisplayObject>& object) {
    if (!object.as<ScrollView>()) return {};
    return object->contentBounds();
}

/// The bounds of what is drawn: the shown leaves, without the hidden children that a group's bounds keep, and cut
/// to the windows of scrolling views, as the child sees them.
std::optional<Rect> drawnBounds(const Ref<DisplayObject>& object) {
    if (!object->isVisible || object->alpha <= 0) return {};
    if (const auto group = object.as<Group>()) {
        std::optional<Rect> bounds;
        for (const auto& child : group->children()) bounds = unite(bounds, drawnBounds(child));
        return clipTo(bounds, windowOf(object));
    }
    if (!object->localBounds()) return {};
    return object->contentBounds();
}

bool listens(const DisplayObject& object) {
    return object.hasTouchListeners() || object.hasTapListeners();
}

bool isAncestor(const DisplayObject& above, const DisplayObject& object) {
    for (Ref<Group> parent = object.parent(); parent; parent = parent->parent())
        if (&*parent == &above) return true;
    return false;
}

std::string fileStem(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

// Names a thing as a developer would look for it: its item, its picture, its words.
std::string describe(const Ref<DisplayObject>& object) {
    std::string picture, words;
    const std::function<void(const Ref<DisplayObject>&)> look = [&](const Ref<DisplayObject>& found) {
        if (const auto image = found.as<Image>(); image && picture.empty()) picture = fileStem(image->file());
        if (const auto text = found.as<Text>(); text && words.empty() && found->isVisible) words = text->text();
        if (const auto group = found.as<Group>())
            for (const auto& child : group->children()) look(child);
    };
    look(object);
    std::string item;
    for (const scenelayer* layer : scenelayer::live())
        for (const auto& each : layer->items())
            for (Ref<DisplayObject> at = object; at && item.empty(); at = at->parent())
                if (each->pDisplayGroup == at && !each->pId.empty()) item = each->pId;
    std::string name = !picture.empty() ? picture : !item.empty() ? item : "an unnamed object";
    if (!picture.empty() && !item.empty() && item != picture) name = item + "'s " + picture;
    if (!words.empty() && words.size() < 30) name += fmt::format(" \"{}\"", words);
    return name;
}

/// The furniture that a game's things must keep clear of, found wherever it stands.
std::vector<Bar> findBars() {
    std::vector<Bar> bars;
    if (gBackButton && gBackButton->pDisplayGroup) bars.push_back({"the back button", gBackButton->pDisplayGroup});
    if (gWallet && gWallet->pScoreBar) bars.push_back({"the coin bar", gWallet->pScoreBar});
    const std::function<void(const Ref<DisplayObject>&)> look = [&](const Ref<DisplayObject>& object) {
        if (object.as<SpeechButtonObject>()) return bars.push_back({"the speech button", object});
        if (const auto group = object.as<Group>())
            for (const auto& child : group->children()) look(child);
    };
    look(stage());
    for (const scenelayer* layer : scenelayer::live())
        for (const auto& item : layer->items()) {
            if (!item->pDisplayGroup) continue;
            if (item->pId == "playgroundbutton") bars.push_back({"the playground button", item->pDisplayGroup});
            if (item.as<speechbutton>()) bars.push_back({"the speech button", item->pDisplayGroup});
            if (item.as<progressbar>()) bars.push_back({"the progress bar", item->pDisplayGroup});
        }
    return bars;
}

/// Watches the display tree frame by frame and judges what it saw.
class Watch {
public:
    /// Overlaps cost a look at every point that two things share, and are judged only where asked for.
    Watch(Child& child, std::string moment, bool withOverlaps)
        : pChild(child), pMoment(std::move(moment)), pWithOverlaps(withOverlaps) {
        if (const gameabstract* game = child.bookGame()) pGame = game->pDisplayGroup;
    }

    /// Runs the app for a while with the child's hands still, looking at every frame.
    void look(Millis time) {
        const auto frame = pChild.frame;
        pChild.frame = [this, frame] {
            frame();
            see();
        };
        pChild.run(time);
        pChild.frame = frame;
    }

    void judgeEdgesAndBars(std::vector<std::string>& findings) const {
        for (const auto& [object, track] : pTracks) {
            if (!track.isTouchable && !track.hasMoved) continue;
            const std::string what = track.isTouchable ? "" : "moving ";
            const auto counts = [&](const Sighting& seen) {
                if (track.isTouchable) return seen.isReachable || track.hasMoved;
                return (track.hasMoved || track.isFigure) && track.isPlayed && !isScenery(seen.bounds) &&
                       !isSmall(seen.bounds);
            };
            for (const auto& bar : pBars)
                if (const auto frame = lingers(track, [&](const Sighting& seen, std::size_t frame) {
                        return counts(seen) && pBarBounds[frame].contains(&*bar.object) &&
                               overlaps(seen.bounds, pBarBounds[frame].at(&*bar.object)) && isWhollySeen(seen);
                    }))
                    findings.push_back(
                        fmt::format("{}{} lies under {} {}", what, place(track, *frame), bar.name, pMoment));
            for (const Edge edge : {Edge::left, Edge::top, Edge::right, Edge::bottom})
                if (const auto frame = lingers(track, [&](const Sighting& seen, std::size_t frame) {
                        return counts(seen) && beyond(seen.bounds, edge) > kSlack && isSeenAtAll(seen) &&
                               !isCrossing(track, frame, edge);
                    }))
                    findings.push_back(fmt::format("{}{} reaches past the {} edge of what every screen shows {}", what,
                                                   place(track, *frame), edgeName(edge), pMoment));
        }
    }

    /// A tool in the child's hand may pass over an animal, but not stay over it: the child would lose sight of it.
    void judgeCovers(std::vector<std::string>& findings) const {
        for (const auto& [object, held] : pTracks) {
            if (!held.isTouchable) continue;
            for (const auto& [other, figure] : pTracks) {
                if (!figure.isFigure || figure.isTouchable || &held == &figure) continue;
                if (isAncestor(*held.object, *figure.object) || isAncestor(*figure.object, *held.object)) continue;
                if (const auto frame = lingers(held, [&](const Sighting& seen, std::size_t frame) {
                        if (frame >= figure.frames.size() || !figure.frames[frame]) return false;
                        const auto& under = figure.frames[frame];
                        return seen.isHeld && seen.depth > under->depth && !isSmall(under->bounds) &&
                               area(seen.bounds.intersected(under->bounds)) > kCoverShare * area(under->bounds);
                    }))
                    findings.push_back(
                        fmt::format("{} covers {} {}", place(held, *frame), place(figure, *frame), pMoment));
            }
        }
    }

    void judgeOverlaps(std::vector<std::string>& findings) const {
        if (!pWithOverlaps) throw Failure("this watch looks for no overlaps");
        std::vector<const Track*> touchables;
        for (const auto& [object, track] : pTracks)
            if (track.isTouchable) touchables.push_back(&track);
        for (std::size_t i = 0; i < touchables.size(); ++i)
            for (std::size_t j = i + 1; j < touchables.size(); ++j) {
                const Track &a = *touchables[i], &b = *touchables[j];
                if (isAncestor(*a.object, *b.object) || isAncestor(*b.object, *a.object)) continue;
                if (const auto frame = lingers(a, [&](const Sighting&, std::size_t frame) {
                        return pShapesMeet[frame].contains(pairOf(*a.object, *b.object));
                    }))
                    findings.push_back(fmt::format("{} overlaps {} {}", place(a, *frame), place(b, *frame), pMoment));
            }
    }

private:
    enum class Edge { left, top, right, bottom };

    static const char* edgeName(Edge edge) {
        constexpr const char* names[] = {"left", "top", "right", "bottom"};
        return names[static_cast<int>(edge)];
    }

    static Rect alwaysSeen() { return Rect::around(screen().centre(), kAlwaysSeen); }
    /// What this screen shows: the content area, cropped to the canvas on a wide one.
    static Rect seen() {
        const Rect canvas = visibleCanvas();
        return Rect::at(canvasOrigin() + Point{canvas.left, canvas.top}, canvas.size()).intersected(screen().area());
    }

    static double beyond(const Rect& bounds, Edge edge) {
        const Rect inner = seen();
        switch (edge) {
            case Edge::left: return inner.left - bounds.left;
            case Edge::top: return inner.top - bounds.top;
            case Edge::right: return bounds.right - inner.right;
            case Edge::bottom: return bounds.bottom - inner.bottom;
        }
        return 0;
    }

    static bool isSeenAtAll(const Sighting& sighting) { return overlaps(sighting.bounds, seen()); }
    static bool isWhollySeen(const Sighting& sighting) {
        const Rect view = seen();
        return sighting.bounds.intersected(view) == sighting.bounds;
    }

    // A thing that keeps going across an edge is on its way in or out, and may be cut by it meanwhile.
    static bool isCrossing(const Track& track, std::size_t frame, Edge edge) {
        const auto centreAt = [&](std::size_t index) -> std::optional<Point> {
            if (index >= track.frames.size() || !track.frames[index]) return {};
            return track.frames[index]->centre;
        };
        std::size_t from = frame, to = frame;
        while (from > 0 && frame - from < kTransitFrames && centreAt(from - 1)) --from;
        while (to - frame < kTransitFrames && centreAt(to + 1)) ++to;
        if (from == to) return false;
        const Point shift = *centreAt(to) - *centreAt(from);
        const double across = edge == Edge::left || edge == Edge::right ? shift.x : shift.y;
        return std::abs(across) > kTransitSpeed * static_cast<double>(to - from);
    }

    /// The first frame of a run long enough to be seen as a place rather than a passage.
    std::optional<std::size_t> lingers(const Track& track,
                                       const std::function<bool(const Sighting&, std::size_t)>& holds) const {
        int run = 0;
        for (std::size_t frame = 0; frame < track.frames.size(); ++frame) {
            const auto& sighting = track.frames[frame];
            run = sighting && holds(*sighting, frame) ? run + 1 : 0;
            if (run >= kLingering) return frame + 1 - kLingering;
        }
        return {};
    }

    std::string place(const Track& track, std::size_t frame) const {
        const Rect bounds = track.frames[frame]->bounds.rounded();
        return fmt::format("{} ({:.0f}..{:.0f}, {:.0f}..{:.0f})", track.name, bounds.left, bounds.right, bounds.top,
                           bounds.bottom);
    }

    /// A band of landscape that scrolls past, a sky, a sea: the place, not a thing in it.
    static bool isScenery(const Rect& bounds) {
        return bounds.width() > kSceneryShare * kAlwaysSeen.width ||
               bounds.height() > kSceneryShare * kAlwaysSeen.height;
    }

    /// Whether a finger at its middle or round it would reach it before any other listener.
    static bool isReachable(const DisplayObject& object, const Rect& bounds) {
        for (const Point offset : {Point{0, 0}, {-0.25, -0.25}, {0.25, -0.25}, {-0.25, 0.25}, {0.25, 0.25}}) {
            const Point point = bounds.centre() + Point{offset.x * bounds.width(), offset.y * bounds.height()};
            for (const auto& hit : input().objectsAt(point)) {
                const auto listener = [&]() -> Ref<DisplayObject> {
                    for (Ref<DisplayObject> at = hit; at; at = at->parent())
                        if (listens(*at)) return at;
                    return {};
                }();
                if (!listener) continue;
                if (&*listener == &object || isAncestor(object, *listener)) return true;
                break;
            }
        }
        return false;
    }

    /// Smaller than anything that a child is meant to follow: a darting fish, a puff of smoke.
    static bool isSmall(const Rect& bounds) { return bounds.width() < kThing || bounds.height() < kThing; }

    static bool isSpeck(const Rect& bounds) { return bounds.width() < kSlack || bounds.height() < kSlack; }

    bool isSurface(const Rect& bounds) const {
        return area(bounds.intersected(alwaysSeen())) >= kSurfaceShare * area(alwaysSeen());
    }

    void see() {
        const std::size_t frame = pFrame++;
        if (pBars.empty()) pBars = findBars();
        auto& bars = pBarBounds.emplace_back();
        for (const auto& bar : pBars)
            if (bar.object->isShown())
                if (const auto bounds = drawnBounds(bar.object)) bars[&*bar.object] = *bounds;
        pHeld.clear();
        for (const Touch& touch : input().fingersDown())
            if (touch.focused) pHeld.insert(&*touch.target);
        pDepth = 0;
        visit(stage(), frame, {});
        if (pWithOverlaps) findMeetingShapes(frame);
    }

    using Pair = std::pair<const DisplayObject*, const DisplayObject*>;
    static Pair pairOf(const DisplayObject& a, const DisplayObject& b) {
        return std::less<>()(&a, &b) ? Pair{&a, &b} : Pair{&b, &a};
    }

    // Boxes say little of pieces that interlock or of round buttons: two things overlap where a finger finds both.
    void findMeetingShapes(std::size_t frame) {
        std::vector<std::pair<const Track*, Rect>> reachable;
        for (const auto& [object, track] : pTracks)
            if (track.frames.size() > frame && track.frames[frame] && track.frames[frame]->isReachable)
                reachable.emplace_back(&track, track.frames[frame]->bounds);
        auto& meeting = pShapesMeet.emplace_back();
        for (std::size_t i = 0; i < reachable.size(); ++i)
            for (std::size_t j = i + 1; j < reachable.size(); ++j) {
                const auto& [a, boundsA] = reachable[i];
                const auto& [b, boundsB] = reachable[j];
                if (isAncestor(*a->object, *b->object) || isAncestor(*b->object, *a->object)) continue;
                const Rect common = boundsA.intersected(boundsB).intersected(seen());
                if (!coversMuchOf(boundsA, boundsB) || !overlaps(common, seen())) continue;
                if (sharedArea(*a->object, *b->object, common) > kSharedShare * std::min(area(boundsA), area(boundsB)))
                    meeting.insert(pairOf(*a->object, *b->object));
            }
    }

    static double sharedArea(const DisplayObject& a, const DisplayObject& b, const Rect& common) {
        const auto isIn = [](const DisplayObject& object, const Ref<DisplayObject>& hit) {
            return &*hit == &object || isAncestor(object, *hit);
        };
        int both = 0;
        for (int row = 0; row < kShapeSamples; ++row)
            for (int column = 0; column < kShapeSamples; ++column) {
                const Point point{common.left + (column + 0.5) * common.width() / kShapeSamples,
                                  common.top + (row + 0.5) * common.height() / kShapeSamples};
                const auto hits = input().objectsAt(point);
                const auto hitsIn = [&](const DisplayObject& object) {
                    return std::ranges::any_of(hits, [&](const auto& hit) { return isIn(object, hit); });
                };
                both += hitsIn(a) && hitsIn(b);
            }
        return area(common) * both / (kShapeSamples * kShapeSamples);
    }

    void visit(const Ref<DisplayObject>& object, std::size_t frame, std::optional<Rect> clip) {
        if (object->isRemoved() || (!object->isVisible && !object->isHitTestable)) return;
        for (const auto& bar : pBars)
            if (bar.object == object) return;
        const bool isTouchable = listens(*object);
        const bool isDrawn = object->isVisible && object->alpha > 0;
        const std::optional<Rect> bounds =
            clipTo(isDrawn ? drawnBounds(object) : std::optional(object->contentBounds()), clip);
        const auto group = object.as<Group>();
        if (bounds && !isSurface(*bounds) && !isSpeck(*bounds) && (isDrawn || isTouchable)) {
            Track& track = pTracks[&*object];
            if (!track.object) track.object = object, track.name = describe(object);
            track.frames.resize(frame + 1);
            const Signature signature = signatureOf(*object, group ? std::nullopt : object->localBounds());
            const auto previous = pSignatures.find(&*object);
            // Moving with its group is the group's movement, not its own.
            if (previous != pSignatures.end() && previous->second != signature && !hasMovingAncestor(*object))
                track.hasMoved = true;
            pSignatures[&*object] = signature;
            track.isTouchable |= isTouchable;
            track.isPlayed = isPlayed(*object);
            track.isFigure = dynamic_cast<const Skeleton*>(&*object) != nullptr;
            track.frames[frame] = Sighting{.bounds = *bounds,
                                           .centre = bounds->centre(),
                                           .isReachable = isTouchable && isReachable(*object, *bounds),
                                           .isHeld = pHeld.contains(&*object),
                                           .depth = pDepth++};
        }
        if (const auto window = windowOf(object)) {
            clip = clip ? clipTo(window, clip) : window;
            if (!clip) return;
        }
        if (group && isDrawn)
            for (const auto& child : group->children()) visit(child, frame, clip);
    }

    struct Signature {
        double x, y, xScale, yScale, rotation;
        std::optional<Rect> local;
        bool operator==(const Signature&) const = default;
    };

    static Signature signatureOf(const DisplayObject& object, std::optional<Rect> local) {
        return {object.x, object.y, object.xScale, object.yScale, object.rotation, local};
    }

    bool isPlayed(const DisplayObject& object) const {
        if (dynamic_cast<const Skeleton*>(&object)) return true;
        for (Ref<Group> parent = object.parent(); parent; parent = parent->parent())
            if (parent.as<Skeleton>() || (pGame && parent == pGame)) return true;
        return false;
    }

    bool hasMovingAncestor(const DisplayObject& object) const {
        for (Ref<Group> parent = object.parent(); parent; parent = parent->parent())
            if (const auto found = pTracks.find(&*parent); found != pTracks.end() && found->second.hasMoved)
                return true;
        return false;
    }

    Child& pChild;
    std::string pMoment;
    bool pWithOverlaps;
    Ref<Group> pGame;
    std::vector<Bar> pBars;
    std::vector<std::map<const DisplayObject*, Rect>> pBarBounds;
    std::map<const DisplayObject*, Track> pTracks;
    std::map<const DisplayObject*, Signature> pSignatures;
    std::vector<std::set<Pair>> pShapesMeet;  // a frame each
    std::set<const DisplayObject*> pHeld;     // in this frame
    std::size_t pDepth = 0;
    std::size_t pFrame = 0;
};

void checkPlace(Child& child, const Place& place, std::vector<std::string>& findings) {
    open(child, place);
    child.run(1300ms);
    {
        Watch start(child, "at the start", !child.bookGame());
        start.look(kWatch);
        start.judgeEdgesAndBars(findings);
        start.judgeCovers(findings);
        if (!child.bookGame()) start.judgeOverlaps(findings);
    }
    if (!place.isGame()) return;

    if (child.bookGame()) {
        pressPlayButton(child);
        child.runUntil([&] { return child.isGameOver() || !child.game<gameabstract>().pGameFinished; }, 10s);
        Watch round(child, "as the first round opens", true);
        round.look(kWatch);
        round.judgeEdgesAndBars(findings);
        round.judgeCovers(findings);
        round.judgeOverlaps(findings);
    }
    playToMidPlay(child, place, [&] {
        Watch midPlay(child, "in mid-play", false);
        midPlay.look(kWatch);
        midPlay.judgeEdgesAndBars(findings);
        midPlay.judgeCovers(findings);
    });
}

}  // namespace

bool layout(const DriveOptions& options, const Names& names, bool screensOnly) {
    std::vector<Place> places = choose(listPlaces(options.resources), names);
    if (screensOnly) std::erase_if(places, [](const Place& place) { return !place.book.empty(); });
    bool allWell = true;
    for (const Place& place : places) {
        std::vector<std::string> findings;
        const bool ran = attempt(options, place.name, [&](Child& child) { checkPlace(child, place, findings); });
        std::ranges::sort(findings);
        const auto [first, last] = std::ranges::unique(findings);
        findings.erase(first, last);
        for (const std::string& finding : findings) fmt::print("FAIL {} {}\n", place.name, finding);
        if (ran && findings.empty()) fmt::print("ok {}\n", place.name);
        std::fflush(stdout);
        allWell &= ran && findings.empty();
    }
    return allWell;
}

}  // namespace frostfin
