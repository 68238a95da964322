// A typeface: breaks text into lines without drawing it, and draws those lines at any resolution.
// Lines are measured at one large size, so they break alike on every screen.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/texture.h"
#include "engine/render/weakcache.h"

namespace frostfin {

enum class Align { left, center, right };

struct TextLayout {
    struct Line {
        std::string text;
        double left = 0, width = 0;
        auto operator<=>(const Line&) const = default;
    };

    std::vector<Line> lines;
    double fontSize = 0;
    Size size;
};

/// White lettering on a transparent ground.
struct TextRaster {
    std::shared_ptr<Texture> texture;
    Rect area;         // in units from the layout's top-left corner
    double scale = 0;  // pixels a unit
};

class Font : public std::enable_shared_from_this<Font> {
public:
    /// Null when the bytes are no font.
    static std::shared_ptr<Font> open(std::string name, std::string bytes);
    ~Font();

    /// A side of the box that is 0 fits the text. Lines that the box has no room for are left out.
    /// Reports each character that the font lacks, once.
    TextLayout layOut(const std::string& text, double fontSize, Size box, Align align);
    /// Equal layouts share one texture.
    TextRaster raster(const TextLayout& layout, double scale);

private:
    struct Faces;
    Font(std::string name, std::unique_ptr<Faces> faces);

    std::string printable(const std::string& text);
    double widthInEms(const std::string& line) const;
    double lineHeightInEms() const;
    std::vector<std::string> wrap(const std::string& paragraph, double ems) const;
    Bitmap rasterise(const TextLayout& layout, const Rect& pixels, double scale);

    std::string pName;
    std::unique_ptr<Faces> pFaces;
    std::set<char32_t> pReported;
    WeakCache<std::tuple<double, double, std::vector<TextLayout::Line>>, Texture> pRasters;
};

}  // namespace frostfin
