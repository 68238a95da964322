#include "players/sortandclassify/fillthegaps.h"

#include "drive/catalogue.h"
#include "support/likeness.h"

namespace frostfin::gaps {

using sortandclassify::fillthegaps;

namespace {

/// A gap is carved deep into the picture: of the dark colours there, its own is the commonest.
Pixel holeColour(const Bitmap& picture) {
    constexpr int kDark = 90;
    std::map<std::tuple<int, int, int>, int> counts;
    for (const Pixel& pixel : picture.pixels)
        if (pixel.a == 255 && (pixel.r * 3 + pixel.g * 6 + pixel.b) / 10 < kDark) ++counts[{pixel.r, pixel.g, pixel.b}];
    if (counts.empty()) return {0, 0, 0, 255};
    const auto [r, g, b] = std::ranges::max_element(counts, {}, [](const auto& each) { return each.second; })->first;
    return {std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), 255};
}

bool isAlike(const Pixel& a, const Pixel& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 30;
}

/// A patch of one colour: its pixels, and their middle.
struct Patch {
    std::vector<int> pixels;  // y * width + x, in order
    Point centre;
};

/// The gaps that the picture shows: the patches of the hole's colour, each a hole.
std::vector<Patch> holesIn(const Bitmap& picture, Pixel hole) {
    constexpr std::size_t kSmallest = 1000;  // pixels; smaller patches are shading, not holes
    const int width = picture.width, height = picture.height;
    std::vector<char> seen(picture.pixels.size(), 0);
    std::vector<Patch> holes;
    for (int start = 0; start < width * height; ++start) {
        if (seen[start] || !isAlike(picture.pixels[start], hole)) continue;
        Patch patch;
        std::vector<int> open{start};
        seen[start] = 1;
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            patch.pixels.push_back(at);
            const int x = at % width, y = at / width;
            for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                const int next = ny * width + nx;
                if (seen[next] || !isAlike(picture.pixels[next], hole)) continue;
                seen[next] = 1;
                open.push_back(next);
            }
        }
        if (patch.pixels.size() < kSmallest) continue;
        std::ranges::sort(patch.pixels);
        for (const int at : patch.pixels) patch.centre = patch.centre + Point{double(at % width), double(at / width)};
        patch.centre = patch.centre / double(patch.pixels.size());
        holes.push_back(std::move(patch));
    }
    return holes;
}

/// The piece's solid pixels, as offsets from their middle, and where that middle lies in the piece.
struct Outline {
    std::vector<Point> offsets;
    Point centre;
};

Outline outlineOf(const Bitmap& piece, double scale) {
    Outline outline;
    std::vector<Point> solid;
    for (int y = 0; y < piece.height; ++y)
        for (int x = 0; x < piece.width; ++x)
            if (piece.at(x, y).a > 230) solid.push_back({double(x), double(y)});
    for (const Point& point : solid) outline.centre = outline.centre + point;
    outline.centre = outline.centre / double(std::max<std::size_t>(1, solid.size()));
    for (const Point& point : solid) outline.offsets.push_back((point - outline.centre) * scale);
    return outline;
}

/// How much of the two shapes lies in both, when their middles are laid on each other. `inside` marks the picture's
/// pixels that are the hole's; the pixels that the piece covers are each counted once.
double overlap(const Outline& piece, const Patch& hole, int width, const std::vector<char>& inside) {
    std::vector<char> covers(inside.size(), 0);
    std::vector<int> beyond;  // covered, but off the picture
    std::size_t covered = 0, both = 0;
    for (const Point& offset : piece.offsets) {
        const int at = int(std::lround(hole.centre.y + offset.y)) * width + int(std::lround(hole.centre.x + offset.x));
        if (at < 0 || std::size_t(at) >= inside.size()) {
            beyond.push_back(at);
        } else if (!std::exchange(covers[std::size_t(at)], 1)) {
            ++covered;
            both += inside[std::size_t(at)];
        }
    }
    std::ranges::sort(beyond);
    covered += std::size_t(std::distance(beyond.begin(), std::unique(beyond.begin(), beyond.end())));
    return double(both) / double(covered + hole.pixels.size() - both);
}

/// The hole that the piece fits best: the first of those that it fits as well as any.
const Patch& likestHole(const Outline& piece, const std::vector<Patch>& holes, int width, int height) {
    const Patch* likest = nullptr;
    double best = 0;
    std::vector<char> inside(std::size_t(width) * height, 0);
    for (const Patch& hole : holes) {
        for (const int at : hole.pixels) inside[std::size_t(at)] = 1;
        const double fit = overlap(piece, hole, width, inside);
        for (const int at : hole.pixels) inside[std::size_t(at)] = 0;
        if (!likest || fit > best) likest = &hole, best = fit;
    }
    return *likest;
}

Ref<Image> pictureOf(const fillthegaps& game) {
    if (!game.pPuzzleBase) return {};
    if (const auto image = game.pPuzzleBase.as<Image>()) return image;
    for (const auto& child : game.pPuzzleBase.as<Group>()->children())
        if (const auto image = child.as<Image>()) return image;
    return {};
}

}  // namespace

std::vector<const fillthegaps::Piece*> loosePieces(const fillthegaps& game) {
    std::vector<const fillthegaps::Piece*> loose;
    for (const auto& piece : game.pPuzzlePieces)
        if (piece.drag && !piece.solved && !piece.drag->isGliding()) loose.push_back(&piece);
    return loose;
}

std::optional<Point> gapFor(const fillthegaps& game, const fillthegaps::Piece& piece) {
    const Ref<Image> picture = pictureOf(game);
    if (!picture) return {};
    // The child takes in a picture once, and its gaps with it.
    static std::map<std::string, std::tuple<int, int, std::vector<Patch>>> looked;
    if (!looked.contains(picture->file())) {
        const Bitmap board = pixelsShown(picture);
        looked[picture->file()] = {board.width, board.height, holesIn(board, holeColour(board))};
    }
    const auto& [width, height, holes] = looked.at(picture->file());
    if (holes.empty()) throw Failure("the picture shows no gaps");
    const auto image = piece.group->displayObject.as<Image>();
    const Bitmap seen = pixelsShown(image);
    const double pixels = width / picture->size.width;  // of the picture, for a unit
    const double scale = pixels * image->size.width / seen.width;
    const Outline outline = outlineOf(seen, scale);
    const Patch& likest = likestHole(outline, holes, width, height);
    // The piece's middle, as a child puts it, lies where its shape's middle is from the hole's.
    const Point pieceMiddle = Point{seen.width / 2.0, seen.height / 2.0};
    const Point pixel = likest.centre + (pieceMiddle - outline.centre) * scale;
    return picture->localToContent(
        {pixel.x / pixels - picture->size.width / 2, pixel.y / pixels - picture->size.height / 2});
}

namespace {

/// With no picture to match by, the child tries the piece here and there over the area until it stays.
void tryEverywhere(Child& child, const fillthegaps& game, const fillthegaps::Piece& piece) {
    constexpr double kStep = 130;  // closer than twice the reach of a gap, so that one try finds every gap
    const Rect area = game.pGameGroup->contentBounds().inset(110, 110);  // what every screen shows of it
    for (double y = area.top; y < area.bottom && !piece.solved; y += kStep)
        for (double x = area.left; x < area.right && !piece.solved; x += kStep) {
            child.waitFor([&] { return !piece.drag->isGliding() && game.isInputOpen(); }, "the piece to go home");
            child.drag(Child::centreOf(piece.group), {x, y});
        }
}

void play(Child& child, fillthegaps& game) {
    bool mistaken = false;
    for (child.waitForTurn(); !child.isGameOver(); child.waitForTurn()) {
        std::vector<const fillthegaps::Piece*> loose = loosePieces(game);
        const std::size_t total = loose.size();
        while (!loose.empty()) {
            const fillthegaps::Piece& piece = *child.whim.pick(loose);
            const std::optional<Point> gap = gapFor(game, piece);
            if (!gap) {
                tryEverywhere(child, game, piece);
            } else {
                if (!std::exchange(mistaken, true) && loose.size() > 1) {
                    const auto& other = **std::ranges::find_if(loose, [&](const auto* each) { return each != &piece; });
                    child.makeMistake([&] { child.drag(Child::centreOf(piece.group), *gapFor(game, other)); });
                    child.waitFor([&] { return !piece.drag->isGliding() && game.isInputOpen(); },
                                  "the piece to go home");
                }
                const Point clumsiness = polar(child.whim.real(0, 30), child.whim.real(0, 360));
                child.drag(Child::centreOf(piece.group), *gap + clumsiness);
            }
            child.expect(piece.solved, "a piece let go over its gap stays in it");
            child.run(200ms);
            if (loose.size() == total / 2 + 1) child.midPlay();
            loose = loosePieces(game);
        }
        child.waitFor([&] { return game.pGameFinished || child.isGameOver(); }, "the round to end");
    }
}

const Autoplayer autoplayer("sortandclassify.fillthegaps", play);

}  // namespace
}  // namespace frostfin::gaps
