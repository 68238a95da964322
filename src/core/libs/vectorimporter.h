// Drawings kept as JSON: each shape a run of straight and cubic segments with a fill, a stroke and any data of the
// game's own. Reading one gives outlines that a game can judge without a screen; showing one gives a group of
// filled polygons and polylines, one a shape, in the order of the file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/json.h"
#include "engine/display/shapes.h"

namespace frostfin::vectorimporter {

struct Options {
    int bezierSubdivisions = 5;  // inner points sampled on every cubic segment
    double strokeWidthScalar = 1;
    bool makeOpenShapesLines = false;  // an open outline loses its fill and is drawn as a line
    bool autoCenter = false;           // the drawing's box is centred on the origin
    double alpha = 1;                  // of the shapes that give no opacity
};

struct ShapeData {
    std::vector<Point> points;  // the last is dropped when it repeats the first
    Json::Object properties;    // every key but the segments; `fill` is gone when the shape became a line
    bool isLine = false;
    bool isClosed = false;  // its last point was its first; a line then goes back to its start
    Rect bounds;

    const Json& property(std::string_view key) const;
    std::optional<Color> color(std::string_view key) const;  // `fill` or `stroke`, from 0..255
    std::optional<int> colorId() const { return property("colorId").integer(); }
    double alpha(const Options& options) const;
    double strokeWidth(const Options& options) const;
};

struct Drawing {
    static constexpr Rect kEmptyBounds{1e9, 1e9, -1e9, -1e9};

    std::vector<ShapeData> shapes;  // those with enough points to be drawn, in the file's order
    Rect bounds = kEmptyBounds;

    /// (0, 0) for a drawing without shapes.
    Point centre() const { return shapes.empty() ? Point{} : bounds.centre(); }
    Size size() const { return shapes.empty() ? Size{} : bounds.size(); }
};

/// The start point, `subdivisions` points at equal steps of the curve's parameter, and the end point.
std::vector<Point> sampleCubicBezier(const std::array<double, 8>& segment, int subdivisions);
/// Absent when the value is not an array of shapes.
std::optional<Drawing> readShapes(const Json& file, const Options& options = {});
/// Absent when the file is missing or malformed; neither is reported, so that the caller says what it means.
std::optional<Drawing> loadShapes(const std::string& file, const Options& options = {});

/// A shown drawing: its group, and an object a shape in the same order.
struct Shown {
    struct Piece {
        ShapeData data;
        Ref<DisplayObject> object;  // a Shape, or a Line for a polyline
    };
    Ref<Group> group;
    std::vector<Piece> pieces;
    Drawing drawing;
};

struct Placement {
    Point position;
    double rotation = 0;
    double scale = 1;
};

/// The group lies at the placement, in `parent`; the shapes take their points in its frame.
Shown show(const Ref<Group>& parent, const Drawing& drawing, const Options& options, Placement placement = {});

}  // namespace frostfin::vectorimporter
