/*
 * Lays out and draws text through SDL_ttf, with two faces opened on the same font bytes. Layout
 * cleans the text, splits it at line feeds, wraps each paragraph and aligns the lines, using the
 * unhinted measuring face, which keeps its one size. Drawing chooses a resolution and hands out a
 * shared texture, whose callback returns to the font to make the bitmap. The hinted drawing face
 * is set to a new size by each rasterising, so nothing may rely on the size it was left at.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>

#include <sstream>

#include "engine/base/log.h"
#include "engine/data/utf8.h"

namespace frostfin {
namespace {

constexpr int kMeasuringSize = 256;
constexpr double kLargestRaster = 4096;  // pixels a side
constexpr double kMargin = 2;            // transparent pixels round a raster
constexpr char32_t kInvalid = 0xfffd;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Library {
    Library() { TTF_Init(); }
    Library(const Library&) = delete;
    ~Library() { TTF_Quit(); }
};

// The stream reads straight from the bytes without copying them, so they must stay in place for as
// long as the face is open.
Face openFace(const std::string& bytes, int hinting) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Face face(stream ? TTF_OpenFontRW(stream, SDL_TRUE, kMeasuringSize) : nullptr, TTF_CloseFont);
    if (face) TTF_SetFontHinting(face.get(), hinting);
    return face;
}

/// Point sizes are whole numbers, so the fraction goes into the resolution: a point at 72 dpi is a pixel.
bool setPixelSize(TTF_Font* face, double pixels) {
    // For 12.34 pixels this gives 888 dpi, at which one point is 12.33 pixels. Anything below one
    // pixel counts as one.
    const auto dpi = static_cast<unsigned>(std::lround(std::max(pixels, 1.0) * 72));
    return TTF_SetFontSizeDPI(face, 1, dpi, dpi) == 0;
}

void stamp(Bitmap& bitmap, const SDL_Surface& lettering, int left, int top) {
    for (int y = std::max(0, -top); y < std::min(lettering.h, bitmap.height - top); ++y) {
        const auto* row = static_cast<const std::uint32_t*>(lettering.pixels) + y * lettering.pitch / 4;
        for (int x = std::max(0, -left); x < std::min(lettering.w, bitmap.width - left); ++x) {
            Pixel& pixel = bitmap.at(left + x, top + y);
            // The lettering is white, so its alpha in the top byte is all that matters, and
            // premultiplied white has four equal components. The larger ink wins, so that the
            // empty part of one line does not wipe out strokes of the line above.
            const auto ink = std::max<std::uint8_t>(pixel.a, row[x] >> 24);
            pixel = {ink, ink, ink, ink};
        }
    }
}

double shareBefore(Align align) {
    return align == Align::left ? 0 : align == Align::center ? 0.5 : 1;
}

}  // namespace

struct Font::Faces {
    explicit Faces(std::string file) : bytes(std::move(file)) {}

    // The order of the members matters: the library starts before the faces open, and the bytes
    // exist before they are read. Destruction runs backwards, so the faces close first and the
    // library quits last.
    Library library;
    std::string bytes;
    Face measuring = openFace(bytes, TTF_HINTING_NONE);
    Face drawing = openFace(bytes, TTF_HINTING_LIGHT_SUBPIXEL);
};

Font::Font(std::string name, std::unique_ptr<Faces> faces) : pName(std::move(name)), pFaces(std::move(faces)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::open(std::string name, std::string bytes) {
    auto faces = std::make_unique<Faces>(std::move(bytes));
    if (!faces->measuring || !faces->drawing) return nullptr;
    return std::shared_ptr<Font>(new Font(std::move(name), std::move(faces)));
}

/// Valid UTF-8 whose only control character is the line feed.
std::string Font::printable(const std::string& text) {
    std::string result;
    for (char32_t character : utf8::decode(text)) {
        if (character == '\t') character = ' ';
        if (character == kInvalid) character = '?';
        // This turns CR LF into a bare line feed, and drops zero characters, which would otherwise
        // cut a line short where it is passed on as a C string.
        if (character < ' ' && character != '\n') continue;
        const bool isMissing = character != '\n' && !TTF_GlyphIsProvided32(pFaces->measuring.get(), character);
        if (isMissing && pReported.insert(character).second) {
            reportFault(Fault::Kind::missingGlyph, fmt::format("the font {} lacks U+{:04X} ({})", pName,
                                                               std::uint32_t{character}, utf8::encode(character)));
        }
        result += utf8::encode(character);
    }
    return result;
}

double Font::widthInEms(const std::string& line) const {
    int width = 0;
    if (!line.empty()) TTF_SizeUTF8(pFaces->measuring.get(), line.c_str(), &width, nullptr);
    return static_cast<double>(width) / kMeasuringSize;
}

double Font::lineHeightInEms() const {
    return static_cast<double>(TTF_FontHeight(pFaces->measuring.get())) / kMeasuringSize;
}

/// Breaks at blanks, and inside a word only when it is too long for a line of its own.
std::vector<std::string> Font::wrap(const std::string& paragraph, double ems) const {
    // The slack absorbs rounding: a box made exactly as wide as its line may come out a hair
    // narrower once divided by the font size.
    const auto fits = [&](const std::string& line) { return widthInEms(line) <= ems + 1e-9; };
    // No width means no limit. An empty paragraph also leaves here, as one empty line, so blank
    // lines in a text are kept.
    if (ems <= 0 || fits(paragraph)) return {paragraph};

    std::vector<std::string> lines;
    std::istringstream words(paragraph);
    for (std::string word; std::getline(words, word, ' ');) {
        if (!lines.empty() && fits(lines.back() + ' ' + word)) {
            lines.back() += ' ' + word;
        } else if (!fits(word)) {
            lines.emplace_back();
            for (const std::string& character : utf8::characters(word)) {
                // A character wider than the whole line still goes on a line by itself; the test
                // for an empty line keeps a blank one from appearing before it.
                if (!lines.back().empty() && !fits(lines.back() + character)) lines.emplace_back();
                lines.back() += character;
            }
        } else if (!word.empty()) {
            lines.push_back(word);
        }
    }
    return lines;
}

TextLayout Font::layOut(const std::string& text, double fontSize, Size box, Align align) {
    TextLayout layout{.fontSize = fontSize, .size = box};
    // Written this way round so that NaN is turned away too; the divisions below need a positive
    // size.
    if (!(fontSize > 0)) return layout;

    // The added line feed keeps a last empty line: "a\n" gives two lines, where getline alone
    // would give one.
    std::istringstream paragraphs(printable(text) + '\n');
    for (std::string paragraph; std::getline(paragraphs, paragraph);)
        for (const std::string& line : wrap(paragraph, box.width / fontSize))
            layout.lines.push_back({.text = line, .width = widthInEms(line) * fontSize});

    const double lineHeight = lineHeightInEms() * fontSize;
    if (box.height > 0) {
        // Rounded, so a line that fits by half or more is kept: a height of 50 with lines of 20
        // has room for three, a height of 48 for two. One line is kept however low the box.
        const double room = std::max(1.0, std::round(box.height / lineHeight));
        if (room < layout.lines.size()) layout.lines.resize(static_cast<std::size_t>(room));
    } else {
        layout.size.height = lineHeight * layout.lines.size();
    }
    // The width must be final before the lines are aligned in it. Centred lines of 30 and 50 in a
    // box without width start at 10 and 0.
    if (box.width <= 0)
        for (const auto& line : layout.lines) layout.size.width = std::max(layout.size.width, line.width);
    for (auto& line : layout.lines) line.left = (layout.size.width - line.width) * shareBefore(align);
    return layout;
}

TextRaster Font::raster(const TextLayout& layout, double scale) {
    const auto widest = std::ranges::max_element(layout.lines, {}, &TextLayout::Line::width);
    if (widest == layout.lines.end() || widest->width == 0) return {.scale = scale};

    const Size lettered{widest->width, layout.lines.size() * lineHeightInEms() * layout.fontSize};
    const double used = std::min(scale, kLargestRaster / std::max(lettered.width, lettered.height));
    // Whatever the alignment, the widest line reaches furthest to both sides, so its extent holds
    // the others. The extra pixel makes up for rounding the left edge down: from 10.9, a width of
    // 20 ends at 30.9, beyond 10 + 20.
    const Rect pixels = Rect::at({std::floor(widest->left * used), 0},
                                 {std::ceil(lettered.width * used) + 1, std::ceil(lettered.height * used)})
                            .inset(-kMargin, -kMargin);
    // The key holds the reduced scale, so all scales beyond the largest raster share one texture.
    // The callback keeps the font alive until it has no more use for it.
    auto texture = pRasters.share({layout.fontSize, used, layout.lines}, [&] {
        return std::make_shared<Texture>(pixels.size(), [font = shared_from_this(), layout, pixels, used] {
            return font->rasterise(layout, pixels, used);
        });
    });
    return {std::move(texture), Transform{.a = 1 / used, .d = 1 / used}(pixels), scale};
}

Bitmap Font::rasterise(const TextLayout& layout, const Rect& pixels, double scale) {
    Bitmap bitmap(static_cast<int>(pixels.width()), static_cast<int>(pixels.height()));
    TTF_Font* face = pFaces->drawing.get();
    const double em = layout.fontSize * scale;
    if (!setPixelSize(face, em)) return bitmap;

    // The baseline stays a fraction and is rounded only for stamping, so errors do not add up from
    // line to line. The top is negative by the margin, which moves the lettering down.
    double baseline = em * TTF_FontAscent(pFaces->measuring.get()) / kMeasuringSize - pixels.top;
    for (const auto& line : layout.lines) {
        const Surface lettering(TTF_RenderUTF8_Blended(face, line.text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface);
        if (lettering)
            stamp(bitmap, *lettering, std::lround(line.left * scale - pixels.left),
                  std::lround(baseline) - TTF_FontAscent(face));
        baseline += em * lineHeightInEms();
    }
    return bitmap;
}

}  // namespace frostfin
