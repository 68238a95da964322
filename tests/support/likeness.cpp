/*
 * Reads the pixels that pictures and objects show, measures and reworks them, and searches for one
 * picture inside another. Sight keeps a scene as planes of shrinking size; findAll() shrinks the
 * sought picture to a Template for each scale, lets bestPlaces() try all corners on a coarse
 * plane, then refines the few best on a finer one and sorts the results by difference. Captures
 * are put on the stage, so the functions here that take one also remove it once its pixels are
 * read.
 */
#include "support/likeness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "engine/engine.h"

namespace frostfin {
namespace {

constexpr int kLevels = 4;             // down to an eighth
constexpr double kCoarsest = 12;       // pixels across the sought picture, at least, when it is first looked for
constexpr int kCandidates = 4;         // of each size, looked at again more closely
constexpr double kOpaque = 0.9;        // of a pixel's coverage, for it to be compared
constexpr int kGroundDifference = 60;  // summed over red, green and blue
// A pixel that differs more than this is covered by something else, and counts no more than that.
constexpr float kUnlike = 3 * 80 * 80;

using Plane = Sight::Plane;

// Alpha is dropped and the colours go over as they are stored, so a scene is compared as if it
// were opaque.
Plane planeOf(const Bitmap& bitmap) {
    Plane plane{bitmap.width, bitmap.height, {}};
    plane.rgb.reserve(bitmap.pixels.size() * 3);
    for (const Pixel& pixel : bitmap.pixels)
        plane.rgb.insert(plane.rgb.end(), {float(pixel.r), float(pixel.g), float(pixel.b)});
    return plane;
}

// Each pixel becomes the mean of a block of two by two. An odd last column or row is left out: a
// width of 5 gives 2, made from columns 0 to 3. A side of 1 stays 1, and the clamping below then
// reads its one pixel twice.
Plane halved(const Plane& plane) {
    Plane half{std::max(1, plane.width / 2), std::max(1, plane.height / 2), {}};
    half.rgb.resize(std::size_t(half.width) * half.height * 3);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < 3; ++c) {
                float sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        const int sx = std::min(plane.width - 1, 2 * x + dx),
                                  sy = std::min(plane.height - 1, 2 * y + dy);
                        sum += plane.rgb[(std::size_t(sy) * plane.width + sx) * 3 + c];
                    }
                half.rgb[(std::size_t(y) * half.width + x) * 3 + c] = sum / 4;
            }
    return half;
}

/// The sought picture shrunk onto the pixels of a plane: its opaque pixels, as offsets from its corner.
struct Template {
    struct Sample {
        // Counted with the row length of the plane that the template was made for, so a template
        // fits only planes of that width.
        std::size_t offset;  // into the plane's pixels
        float r, g, b;
    };

    // Each sought pixel falls, by its middle, into one bin of the shrunken picture. An extent 10
    // wide at a scale of 0.25 gives 3 bins, and its last pixel lands at 9.5 * 0.25, in bin 2. The
    // clamping keeps rounding from reaching past the last bin.
    Template(const Bitmap& sought, const Rect& extent, double scale, int planeWidth) {
        width = std::max(1, int(std::ceil(extent.width() * scale)));
        height = std::max(1, int(std::ceil(extent.height() * scale)));
        struct Bin {
            double r = 0, g = 0, b = 0, a = 0;
            int count = 0;
        };
        std::vector<Bin> bins(std::size_t(width) * height);
        for (int y = int(extent.top); y < int(extent.bottom); ++y)
            for (int x = int(extent.left); x < int(extent.right); ++x) {
                const int bx = std::min(width - 1, int((x - extent.left + 0.5) * scale));
                const int by = std::min(height - 1, int((y - extent.top + 0.5) * scale));
                const Pixel& pixel = sought.at(x, y);
                Bin& bin = bins[std::size_t(by) * width + bx];
                bin.r += pixel.r, bin.g += pixel.g, bin.b += pixel.b, bin.a += pixel.a, ++bin.count;
            }
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Bin& bin = bins[std::size_t(y) * width + x];
                // A bin that no pixel fell into, as happens at scales above 1, is skipped, and so
                // is one that is partly see-through. Three opaque pixels and a clear one sum to an
                // alpha of 765, below the 918 that four need.
                if (bin.count == 0 || bin.a < kOpaque * 255 * bin.count) continue;
                // The colours are premultiplied: dividing by the alpha gives them back.
                const double unit = 255 / bin.a;
                samples.push_back(
                    {std::size_t(y) * planeWidth + x, float(bin.r * unit), float(bin.g * unit), float(bin.b * unit)});
            }
    }

    // The mean squared colour distance over the samples. Nothing is checked here: the caller makes
    // sure that the template lies wholly on the plane at this corner and that it has samples, or
    // this would read outside the plane or divide by zero.
    double differenceAt(const Plane& plane, int x, int y) const {
        const float* corner = plane.rgb.data() + (std::size_t(y) * plane.width + x) * 3;
        double sum = 0;
        for (const Sample& sample : samples) {
            const float* seen = corner + sample.offset * 3;
            const float r = seen[0] - sample.r, g = seen[1] - sample.g, b = seen[2] - sample.b;
            // The cap lets a sought picture that is partly covered still score better than a place
            // that is unlike it throughout.
            sum += std::min(kUnlike, r * r + g * g + b * b);
        }
        return sum / double(samples.size());
    }

    int width, height;
    std::vector<Sample> samples;
};

struct Candidate {
    int level, x, y;  // the corner, in the level's pixels
    double scale, difference;
};

/// The few best places for the template on a plane, apart from each other.
std::vector<Candidate> bestPlaces(const Plane& plane, const Template& shape, int level, double scale) {
    // The number of corners at which the template fits: a plane 10 wide and a template 4 wide
    // leave 7.
    const int columns = plane.width - shape.width + 1, rows = plane.height - shape.height + 1;
    if (columns <= 0 || rows <= 0 || shape.samples.empty()) return {};
    std::vector<double> differences(std::size_t(columns) * rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) differences[std::size_t(y) * columns + x] = shape.differenceAt(plane, x, y);

    // Neighbours of a good place score nearly as well, and would otherwise take up all the
    // candidates. A template of 12 by 20 keeps the next one more than 6 pixels away in x or in y.
    const int apart = std::max(2, std::min(shape.width, shape.height) / 2);
    std::vector<Candidate> best;
    for (int n = 0; n < kCandidates; ++n) {
        const auto lowest = std::ranges::min_element(differences);
        // All places are blanked already, which happens on small planes before the candidates are
        // used up.
        if (*lowest == std::numeric_limits<double>::infinity()) break;
        const int at = int(lowest - differences.begin()), x = at % columns, y = at / columns;
        best.push_back({level, x, y, scale, *lowest});
        for (int ny = std::max(0, y - apart); ny <= std::min(rows - 1, y + apart); ++ny)
            for (int nx = std::max(0, x - apart); nx <= std::min(columns - 1, x + apart); ++nx)
                differences[std::size_t(ny) * columns + nx] = std::numeric_limits<double>::infinity();
    }
    return best;
}

}  // namespace

Bitmap pixelsShown(const Ref<Image>& image) {
    // The file holds the whole picture, so it can stand for the image only when nothing is cut off
    // or masked. If it can't be read or decoded, the code goes on to the saved copy below.
    const bool showsItAll = image->uv == Rect{0, 0, 1, 1} && !image->mask;
    if (!image->file().empty() && showsItAll)
        if (const auto bytes = files().read(image->file()))
            if (auto pixels = decodeImage(*bytes)) return *std::move(pixels);
    // A capture, a picture from elsewhere than the resources, or one that shows a part of itself, as it is drawn.
    const std::string copy = "seen.png";
    if (showsItAll) {
        image->save(copy, Directory::temporary);
    } else {
        // Drawing the object applies its mask and its part of the texture, which saving the image
        // itself would not be relied on to do.
        const Ref<Image> seen = captureObject(image);
        seen->save(copy, Directory::temporary);
        seen->removeSelf();
    }
    return decodeImage(files().read(copy, Directory::temporary).value()).value();
}

double shareChangedBy(const Rect& region, const std::function<void()>& change) {
    // A capture lands on the stage, where the next one would see it.
    const auto shown = [&] {
        const Ref<Image> shot = captureRegion(region);
        const Bitmap pixels = pixelsShown(shot);
        shot->removeSelf();
        return pixels;
    };
    // The first shot is off the stage again before the change runs, so it can't cover what the
    // second one shows.
    const Bitmap before = shown();
    change();
    const Bitmap after = shown();
    // Pictures that can't be compared pixel by pixel count as wholly changed, which also avoids
    // dividing by zero.
    if (before.pixels.size() != after.pixels.size() || before.pixels.empty()) return 1;
    int changed = 0;
    for (std::size_t i = 0; i < before.pixels.size(); ++i) {
        const Pixel a = before.pixels[i], b = after.pixels[i];
        // The sum has to exceed 60: a shift of 20 in each channel doesn't count, while 61 in one
        // channel does.
        changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 60;
    }
    return static_cast<double>(changed) / static_cast<double>(before.pixels.size());
}

Bitmap pixelsSeen(const Ref<DisplayObject>& object) {
    const Ref<Image> capture = captureObject(object);
    Bitmap pixels = pixelsShown(capture);
    capture->removeSelf();
    return pixels;
}

Color colourOf(Pixel pixel) {
    return {pixel.r / 255.0, pixel.g / 255.0, pixel.b / 255.0};
}

std::optional<Color> meanColourIn(const Bitmap& picture, Rect part, int leastAlpha) {
    // Whole pixels, as a share of a hundred would give them: 0.7 of 100 is the 70th, whatever its rounding.
    const auto pixelAt = [](int length, double share) { return int(length * share + 1e-9); };
    double r = 0, g = 0, b = 0;
    int counted = 0;
    // The end is left out, so parts that meet at a fraction share no pixels.
    for (int y = pixelAt(picture.height, part.top); y < pixelAt(picture.height, part.bottom); ++y)
        for (int x = pixelAt(picture.width, part.left); x < pixelAt(picture.width, part.right); ++x) {
            const Pixel pixel = picture.at(x, y);
            // With a `leastAlpha` of 0 clear pixels count too, and pull the mean towards their
            // stored colour.
            if (pixel.a < leastAlpha) continue;
            r += pixel.r, g += pixel.g, b += pixel.b, ++counted;
        }
    if (counted == 0) return {};
    return Color{r / counted / 255, g / counted / 255, b / counted / 255};
}

double colourDifference(Color a, Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

Pixel sampleAt(const Bitmap& picture, int i, int j, int cells) {
    // Doubling both sides keeps the half cell in whole numbers. For a width of 100 and 4 cells,
    // cell 0 samples column 100 / 8 = 12 and cell 3 column 700 / 8 = 87.
    return picture.at((2 * i + 1) * picture.width / (2 * cells), (2 * j + 1) * picture.height / (2 * cells));
}

void clearGround(Bitmap& sought) {
    // A picture of 120 by 60 is sampled along two rows, 5 pixels from its top and its bottom.
    const int inset = std::max(1, std::min(sought.width, sought.height) / 12);
    std::map<std::tuple<int, int, int>, int> counts;  // colours rounded to a sixteenth
    for (int x = inset; x < sought.width - inset; ++x)
        for (const int y : {inset, sought.height - 1 - inset})
            if (const Pixel& pixel = sought.at(x, y); pixel.a == 255)
                ++counts[{pixel.r / 16, pixel.g / 16, pixel.b / 16}];
    // Without a fully opaque pixel on those rows there is no ground to tell, and the picture stays
    // as it is.
    if (counts.empty()) return;
    const auto [r, g, b] = std::ranges::max_element(counts, {}, &decltype(counts)::value_type::second)->first;
    // Pixels are measured against the middle of the commonest step, so step 12 stands for 200.
    // With a ground of 200 in all channels, 181 in each differs by 57 and is cleared, while 180
    // differs by 60 and stays. This reaches the whole picture, so patches of the ground's colour
    // inside the subject go as well.
    for (Pixel& pixel : sought.pixels)
        if (std::abs(pixel.r - (r * 16 + 8)) + std::abs(pixel.g - (g * 16 + 8)) + std::abs(pixel.b - (b * 16 + 8)) <
            kGroundDifference)
            pixel = {};
}

namespace {

/// The highest (or lowest) alpha within `reach` along rows and then along columns: a square around each pixel.
std::vector<std::uint8_t> spreadAlpha(const Bitmap& picture, int reach, bool highest, std::uint8_t outside) {
    const int width = picture.width, height = picture.height;
    const auto pick = [highest](std::uint8_t a, std::uint8_t b) { return highest ? std::max(a, b) : std::min(a, b); };
    std::vector<std::uint8_t> rows(picture.pixels.size()), square(picture.pixels.size());
    // Two passes give the same result as looking through the full square, with far fewer reads: a
    // reach of 5 takes 11 and 11 instead of 121. The second pass must read `rows`, not the
    // picture.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t value = picture.at(x, y).a;
            for (int dx = -reach; dx <= reach; ++dx)
                value = pick(value, x + dx < 0 || x + dx >= width ? outside : picture.at(x + dx, y).a);
            rows[std::size_t(y) * width + x] = value;
        }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t value = rows[std::size_t(y) * width + x];
            for (int dy = -reach; dy <= reach; ++dy)
                value = pick(value, y + dy < 0 || y + dy >= height ? outside : rows[std::size_t(y + dy) * width + x]);
            square[std::size_t(y) * width + x] = value;
        }
    return square;
}

Pixel premultiplied(Pixel colour, std::uint8_t alpha) {
    // Rounds down: 200 at an alpha of 128 becomes 100.
    const auto times = [alpha](std::uint8_t c) { return std::uint8_t(c * alpha / 255); };
    return {times(colour.r), times(colour.g), times(colour.b), alpha};
}

}  // namespace

Bitmap edgeOf(const Bitmap& picture, int width, Pixel colour) {
    // An outside of 0 makes the picture's own border count as an edge: an opaque square of 10 with
    // a width of 2 keeps a frame around a clear middle of 6 by 6.
    const std::vector<std::uint8_t> inner = spreadAlpha(picture, width, false, 0);
    Bitmap edge(picture.width, picture.height);
    for (std::size_t i = 0; i < edge.pixels.size(); ++i)
        if (picture.pixels[i].a >= 128 && inner[i] < 128) edge.pixels[i] = premultiplied(colour, 255);
    return edge;
}

Bitmap thickened(const Bitmap& lines, int reach, Pixel colour) {
    // Taking the highest alpha turns a line one pixel wide into one of five at a reach of 2. The
    // outside must be 0 here, or the border would grow lines of its own.
    const std::vector<std::uint8_t> alpha = spreadAlpha(lines, reach, true, 0);
    Bitmap thick(lines.width, lines.height);
    for (std::size_t i = 0; i < thick.pixels.size(); ++i) thick.pixels[i] = premultiplied(colour, alpha[i]);
    return thick;
}

Rect opaqueExtent(const Bitmap& picture) {
    return picture.extentOf(&Pixel::a);
}

Sight::Sight(const Bitmap& scene) {
    // The planes are copies, so the scene's bitmap needn't outlive this.
    pLevels.push_back(planeOf(scene));
    while (pLevels.size() < kLevels) pLevels.push_back(halved(pLevels.back()));
}

std::vector<Likeness> Sight::findAll(const Bitmap& sought, const std::vector<double>& scales) const {
    const Rect extent = opaqueExtent(sought);
    std::vector<Likeness> found;
    for (const double scale : scales) {
        // Goes as coarse as leaves the shorter side 12 pixels or more. A side of 60 at scale 1
        // gives 30, then 15, then 7.5, so it stops at level 2.
        int level = 0;
        while (level + 1 < kLevels && std::min(extent.width(), extent.height()) * scale / (2 << level) >= kCoarsest)
            ++level;
        // One pixel of a level spans 1 << level pixels of the scene, so the scale shrinks by as
        // much.
        const Template coarse(sought, extent, scale / (1 << level), pLevels[level].width);

        // Each of the best places is looked at again, with more detail, a few pixels round it.
        const int fine = std::min(level, 1), factor = 1 << (level - fine);
        const Plane& plane = pLevels[fine];
        const Template shape(sought, extent, scale / (1 << fine), plane.width);
        // With no opaque bin at this size there is nothing to compare, and the mean would be zero
        // divided by zero.
        if (shape.samples.empty()) continue;
        for (const Candidate& candidate : bestPlaces(pLevels[level], coarse, level, scale)) {
            Likeness best{{}, scale, std::numeric_limits<double>::infinity()};
            // The margin covers what the coarse corner leaves open. From level 3 to level 1 the
            // factor is 4, so a corner at 10 is sought from 35 to 45.
            for (int y = candidate.y * factor - factor - 1; y <= candidate.y * factor + factor + 1; ++y)
                for (int x = candidate.x * factor - factor - 1; x <= candidate.x * factor + factor + 1; ++x) {
                    // Samples are read without bounds checks, so corners where the template would
                    // stick out are passed over.
                    if (x < 0 || y < 0 || x + shape.width > plane.width || y + shape.height > plane.height) continue;
                    const double difference = shape.differenceAt(plane, x, y);
                    if (difference >= best.difference) continue;
                    const Point corner = Point{double(x), double(y)} * (1 << fine);
                    // The match is that of the opaque extent, and the answer is the corner of the
                    // whole picture. A clear margin of 10 on the left at a scale of 0.5 moves a
                    // match at 100 back to 95, and may put the corner outside the scene.
                    best = {corner - Point{extent.left, extent.top} * scale, scale, difference};
                }
            if (best.difference < std::numeric_limits<double>::infinity()) found.push_back(best);
        }
    }
    // find() takes the front without looking, so a search without a match still answers, with an
    // infinite difference that callers can tell by.
    if (found.empty()) found.push_back({{}, 1, std::numeric_limits<double>::infinity()});
    std::ranges::sort(found, {}, &Likeness::difference);
    return found;
}

}  // namespace frostfin
