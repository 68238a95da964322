/*
 * Turns a JSON array of shapes into outlines with properties, and those into display objects. A
 * shape's records add points or set properties in turn; the result is then classed as line or
 * polygon, open or closed, and given its box. Shapes with too few points are dropped, and the
 * drawing's box grows with those that are kept. Showing works from the finished outlines and does
 * not change them, so one drawing can be shown more than once.
 */
#include "core/libs/vectorimporter.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "engine/render/polygon.h"

namespace frostfin::vectorimporter {
namespace {

// Property lookups return a reference, so a missing key needs a null value that outlives the call.
const Json kNull;

// All or nothing: another count, or a single item that is not a number, gives no result, so a
// segment is never half read.
template <std::size_t N>
std::optional<std::array<double, N>> numbers(const Json& value) {
    const Json::Array& items = value.items();
    if (items.size() != N) return {};
    std::array<double, N> result{};
    for (std::size_t i = 0; i < N; ++i) {
        const auto number = items[i].number();
        if (!number) return {};
        result[i] = *number;
    }
    return result;
}

// A repeated key takes the later value but keeps its first place in the order, so a key is held
// once and a lookup cannot meet an outdated value.
void setProperty(Json::Object& properties, const std::string& key, const Json& value) {
    const auto found = std::ranges::find(properties, key, &Json::Object::value_type::first);
    if (found != properties.end())
        found->second = value;
    else
        properties.emplace_back(key, value);
}

// Records that do not hold their four or eight numbers add no points.
void addRecord(const Json& record, int subdivisions, std::vector<Point>& points, Json::Object& properties) {
    for (const auto& [key, value] : record.members()) {
        if (key == "line") {
            const auto line = numbers<4>(value);
            if (!line) continue;
            if (points.empty()) points.push_back({(*line)[0], (*line)[1]});
            points.push_back({(*line)[2], (*line)[3]});
        } else if (key == "bezier") {
            const auto bezier = numbers<8>(value);
            if (!bezier) continue;
            const std::vector<Point> sampled = sampleCubicBezier(*bezier, subdivisions);
            // The first sample is the curve's start, which is skipped once there is a point to go
            // on from. There are at least two samples, so skipping one stays within the list.
            points.insert(points.end(), sampled.begin() + (points.empty() ? 0 : 1), sampled.end());
        } else {
            setProperty(properties, key, value);
        }
    }
}

std::optional<ShapeData> readShape(const Json& shape, const Options& options) {
    ShapeData data;
    for (const Json& record : shape.items())
        addRecord(record, options.bezierSubdivisions, data.points, data.properties);
    // This also keeps front() and back() below from being called on an empty list.
    if (data.points.size() < 2) return {};

    const bool hasFill = !data.property("fill").isNull();
    // Judged before a repeated last point is dropped. A filled outline A, B, A has three points
    // here and so is no line, is left with two, and then fails the polygon's minimum of three.
    data.isLine = !hasFill || data.points.size() == 2;
    data.isClosed = data.points.front() == data.points.back();
    if (data.isClosed) {
        data.points.pop_back();
    } else if (options.makeOpenShapesLines) {
        // The fill is removed from the data as well, so that a game asking for it sees the shape
        // as the line it became.
        std::erase_if(data.properties, [](const auto& property) { return property.first == "fill"; });
        data.isLine = true;
    }
    // Two coinciding points draw nothing, and a polygon needs three corners.
    if (data.points.size() < (data.isLine ? 2u : 3u)) return {};
    data.bounds = polygon::boundsOf(data.points);
    return data;
}

// The first three channels run from 0 to 255, and a missing one counts as 0. A fourth is the
// opacity and is taken as it is; without it the colour is opaque. So [255, 51, 0] gives 1, 0.2, 0
// and an opacity of 1.
Color colorOf(const Json& value) {
    const Json::Array& items = value.items();
    const auto channel = [&](std::size_t i) { return i < items.size() ? items[i].number().value_or(0) : 0; };
    return {channel(0) / 255, channel(1) / 255, channel(2) / 255, items.size() > 3 ? channel(3) : 1.0};
}

Ref<DisplayObject> newPiece(const Ref<Group>& parent, const ShapeData& data, const Options& options) {
    const auto stroke = data.color("stroke");
    Ref<DisplayObject> object;
    if (data.isLine) {
        // Reading keeps no line with fewer than two points, so both indexes are valid.
        const Ref<Line> line = newLine(parent, data.points[0], data.points[1]);
        for (std::size_t i = 2; i < data.points.size(); ++i) line->append(data.points[i]);
        // Reading dropped the repeated last point, so the first is added again to close the line.
        if (data.isClosed) line->append(data.points.front());
        if (stroke) line->stroke = *stroke, line->strokeWidth = data.strokeWidth(options);
        object = line;
    } else {
        // A fill that is there but is not an array still makes the shape a polygon, and it is
        // drawn white.
        const Ref<Shape> shape = newPolygon(parent, data.points, data.color("fill").value_or(kWhite));
        if (stroke) shape->stroke = *stroke, shape->strokeWidth = data.strokeWidth(options);
        object = shape;
    }
    object->alpha = data.alpha(options);
    return object;
}

}  // namespace

const Json& ShapeData::property(std::string_view key) const {
    const auto found = std::ranges::find(properties, key, &Json::Object::value_type::first);
    return found == properties.end() ? kNull : found->second;
}

std::optional<Color> ShapeData::color(std::string_view key) const {
    const Json& value = property(key);
    if (!value.isArray()) return {};
    return colorOf(value);
}

double ShapeData::alpha(const Options& options) const {
    const auto opacity = property("opacity").number();
    // The file gives opacity in percent: 40 becomes 0.4.
    return opacity ? *opacity / 100 : options.alpha;
}

double ShapeData::strokeWidth(const Options& options) const {
    return property("strokeWidth").number().value_or(0) * options.strokeWidthScalar;
}

std::vector<Point> sampleCubicBezier(const std::array<double, 8>& s, int subdivisions) {
    const Point p0{s[0], s[1]}, p1{s[2], s[3]}, p2{s[4], s[5]}, p3{s[6], s[7]};
    // A negative count is taken as 0, which leaves just the two end points.
    const int n = std::max(subdivisions, 0);
    std::vector<Point> points{p0};
    for (int i = 1; i <= n; ++i) {
        // Dividing by n + 1 keeps the inner points strictly between the ends: 3 subdivisions give
        // t = 0.25, 0.5 and 0.75. The ends themselves are added as given rather than computed, so
        // that no rounding keeps a closed outline from meeting its start.
        const double t = static_cast<double>(i) / (n + 1), u = 1 - t;
        points.push_back(p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t));
    }
    points.push_back(p3);
    return points;
}

std::optional<Drawing> readShapes(const Json& file, const Options& options) {
    if (!file.isArray()) return {};
    Drawing drawing;
    for (const Json& shape : file.items()) {
        auto data = readShape(shape, options);
        if (!data) continue;
        // The box starts inverted, with left at 1e9 and right at -1e9, so the first shape's box
        // replaces it through the same min and max that later widen it.
        drawing.bounds = {
            std::min(drawing.bounds.left, data->bounds.left), std::min(drawing.bounds.top, data->bounds.top),
            std::max(drawing.bounds.right, data->bounds.right), std::max(drawing.bounds.bottom, data->bounds.bottom)};
        drawing.shapes.push_back(std::move(*data));
    }
    // Without shapes the box is still inverted and has no centre to speak of.
    if (options.autoCenter && !drawing.shapes.empty()) {
        // A box from 10 to 30 across has its centre at 20, so the shift is -20 and the box ends up
        // from -10 to 10. The points, the shapes' boxes and the whole box have to move together to
        // stay in one frame.
        const Point shift = Point{} - drawing.bounds.centre();
        const auto moved = [&](const Rect& r) {
            return Rect{r.left + shift.x, r.top + shift.y, r.right + shift.x, r.bottom + shift.y};
        };
        drawing.bounds = moved(drawing.bounds);
        for (ShapeData& data : drawing.shapes) {
            for (Point& point : data.points) point = point + shift;
            data.bounds = moved(data.bounds);
        }
    }
    return drawing;
}

std::optional<Drawing> loadShapes(const std::string& file, const Options& options) {
    const auto text = files().read(file);
    if (!text) return {};
    const auto json = Json::parse(*text);
    if (!json) return {};
    return readShapes(*json, options);
}

// Just alpha and strokeWidthScalar matter among the options here; the other three took effect at
// reading. The result holds its own copies of the drawing and of the shapes' data, so the caller's
// drawing need not live on.
Shown show(const Ref<Group>& parent, const Drawing& drawing, const Options& options, Placement placement) {
    Shown shown{.group = newGroup(parent), .drawing = drawing};
    shown.group->setPosition(placement.position);
    shown.group->rotation = placement.rotation;
    shown.group->setScale(placement.scale);
    shown.group->alpha = options.alpha;
    for (const ShapeData& data : drawing.shapes) shown.pieces.push_back({data, newPiece(shown.group, data, options)});
    return shown;
}

}  // namespace frostfin::vectorimporter
