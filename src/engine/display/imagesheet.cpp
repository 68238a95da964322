/*
 * Turns a picture and its frame data into texture rectangles and placements. The data either lists
 * each frame or describes a grid, and both forms pass through frameOf. A single frame that does
 * not fit rejects the whole sheet with a report.
 */
#include "engine/display/imagesheet.h"

#include "engine/data/json.h"
#include "engine/display/sprite.h"

namespace frostfin {
namespace {

using Frames = std::vector<ImageSheet::Frame>;

constexpr int kMostFrames = 10'000;

Size sizeIn(const Json& record, std::string_view width, std::string_view height, Size otherwise = {}) {
    return {record[width].number().value_or(otherwise.width), record[height].number().value_or(otherwise.height)};
}

Point pointIn(const Json& record, std::string_view x, std::string_view y) {
    return {record[x].number().value_or(0), record[y].number().value_or(0)};
}

// The offset runs from the top-left of the untrimmed frame, `placed` from its centre: a 30 by 20
// cut at (5, 10) in a 40 by 40 frame starts at (-15, -10).
ImageSheet::Frame frameOf(const Rect& cut, Size sheet, Size untrimmed, Point offset) {
    return {.uv = Transform{.a = 1 / sheet.width, .d = 1 / sheet.height}(cut),
            .size = untrimmed,
            .placed = Rect::at(offset - Rect::at({}, untrimmed).centre(), cut.size())};
}

Frames listedFrames(const Json& list, Size sheet) {
    Frames frames;
    for (const Json& frame : list.items()) {
        const Size size = sizeIn(frame, "width", "height");
        frames.push_back(frameOf(Rect::at(pointIn(frame, "x", "y"), size), sheet,
                                 sizeIn(frame, "sourceWidth", "sourceHeight", size),
                                 pointIn(frame, "sourceX", "sourceY")));
    }
    return frames;
}

Frames gridFrames(const Json& grid, Size sheet) {
    const Size size = sizeIn(grid, "width", "height");
    const int count = grid["numFrames"].integer().value_or(0);
    // The empty result makes loadImageSheet report the data as not fitting.
    if (count > kMostFrames) return {};
    Frames frames;
    Point corner;
    for (int i = 0; i < count; ++i, corner.x += size.width) {
        // On a sheet 100 wide, frames of 40 start at 0 and 40; the third would end at 120 and
        // opens a new row. The first never wraps, even when too wide.
        if (i > 0 && corner.x + size.width > sheet.width) corner = {0, corner.y + size.height};
        frames.push_back(frameOf(Rect::at(corner, size), sheet, size, {}));
    }
    return frames;
}

// The union equals the sheet only if the frame adds nothing to it; the margin absorbs rounding in
// the division.
bool liesOnSheet(const ImageSheet::Frame& frame) {
    constexpr Rect kSheet = Rect{0, 0, 1, 1}.inset(-1e-6, -1e-6);
    return frame.uv.width() > 0 && frame.uv.height() > 0 && kSheet.united(frame.uv) == kSheet;
}

}  // namespace

std::shared_ptr<const ImageSheet> loadImageSheet(const std::string& file, const Json& frameData, Directory directory) {
    auto texture = loadTexture(file, directory);
    if (!texture) return nullptr;
    const Size size = sizeIn(frameData, "sheetContentWidth", "sheetContentHeight", texture->size());
    const Json& list = frameData["frames"];
    Frames frames = list.isArray() ? listedFrames(list, size) : gridFrames(frameData, size);
    // Emptiness needs its own test, since all_of holds for an empty list.
    if (frames.empty() || !std::ranges::all_of(frames, liesOnSheet)) {
        reportFault(Fault::Kind::badContent, fmt::format("the frame data does not fit the sheet {}", file));
        return nullptr;
    }
    return std::make_shared<ImageSheet>(ImageSheet{std::move(texture), std::move(frames)});
}

}  // namespace frostfin
