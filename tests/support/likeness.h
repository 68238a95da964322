// How an autoplayer finds a small picture in a larger one, as an eye does: by its colours, at one of a few sizes,
// wherever it looks most alike. The players of the search games and the jigsaws judge with it from what is shown.
#pragma once

#include <functional>
#include <vector>

#include "engine/display/image.h"
#include "engine/render/bitmap.h"

namespace frostfin {

/// The pixels of a picture as it was made, or those of a capture; for a picture that shows only a part of itself or is
/// masked, those that it shows.
Bitmap pixelsShown(const Ref<Image>& image);
/// What an object shows on the screen now, tint and all, from a capture that is let go again.
Bitmap pixelsSeen(const Ref<DisplayObject>& object);

/// A pixel's colour, its cover left aside.
Color colourOf(Pixel pixel);
/// The mean colour of the pixels in a part of a picture, given as fractions of its width and height, of those at
/// least `leastAlpha` opaque. Absent where there are none.
std::optional<Color> meanColourIn(const Bitmap& picture, Rect part, int leastAlpha = 0);
/// How far apart two colours are: their channels' differences added up, from 0 to 3.
double colourDifference(Color a, Color b);
/// The pixel in the middle of the cell (i, j) of a picture cut into `cells` by `cells`: a grid that pictures of
/// different sizes are compared on.
Pixel sampleAt(const Bitmap& picture, int i, int j, int cells);

/// The share of the pixels that the screen shows in a region of the content which `change` changes plainly, by more
/// than a quarter of one channel's range over the three.
double shareChangedBy(const Rect& region, const std::function<void()>& change);

/// The sought picture's pixels of `ground`'s colour become transparent, so that only what stands on it counts.
/// The ground is the colour that is commonest a little inside the picture's edge.
void clearGround(Bitmap& sought);

/// Where the sought picture lies in a scene, in the scene's pixels.
struct Likeness {
    Point corner;       // of the sought picture
    double scale;       // pixels of the scene for one of the sought picture
    double difference;  // per pixel compared: 0 is the same picture

    Point at(Point soughtPixel) const { return corner + soughtPixel * scale; }
};

/// A picture taken in at a few levels of detail, so that it is searched quickly.
class Sight {
public:
    explicit Sight(const Bitmap& scene);

    /// Only the opaque pixels of the sought picture are compared. `scales` are pixels of the scene for one of it.
    Likeness find(const Bitmap& sought, const std::vector<double>& scales) const {
        return findAll(sought, scales).front();
    }
    /// The likest places first, each apart from the others. Never empty.
    std::vector<Likeness> findAll(const Bitmap& sought, const std::vector<double>& scales) const;

    struct Plane {
        int width = 0, height = 0;
        std::vector<float> rgb;  // row by row
    };

private:
    std::vector<Plane> pLevels;  // each half the size of the last
};

/// The band along the inside of the picture's opaque edge, `width` pixels wide, in one colour; the rest transparent.
Bitmap edgeOf(const Bitmap& picture, int width, Pixel colour);
/// Every pixel within `reach` of an opaque one takes that one's alpha, at the most, in one colour.
Bitmap thickened(const Bitmap& lines, int reach, Pixel colour);

/// The rectangle, in its pixels, of what is opaque in a picture.
Rect opaqueExtent(const Bitmap& picture);

}  // namespace frostfin
