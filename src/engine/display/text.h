// Text, wrapped in a box and rasterised at screen resolution.
// Font names are aliases of the bundled fonts, listed in resource/fonts/fonts.json.
#pragma once

#include "engine/display/displayobject.h"
#include "engine/render/font.h"

namespace frostfin {

struct TextOptions {
    std::string text;
    double x = 0, y = 0;
    double width = 0, height = 0;  // of the box; 0 fits the text
    std::string font;              // empty is the default font
    double fontSize = 14;
    Align align = Align::left;
    Color color = kWhite;
    bool forceFont = false;  // asks the text constructor to leave the font alone
};

class Text : public DisplayObject {
public:
    explicit Text(TextOptions options);

    Color color;

    const std::string& text() const { return pOptions.text; }
    void setText(std::string text);
    void setText(int number) { setText(std::to_string(number)); }
    const TextOptions& options() const { return pOptions; }
    void setFontSize(double size);

    std::optional<Rect> localBounds() const override;
    void draw(Painter& painter) const override;

private:
    void layOut();
    double rasterScaleFor(const Painter& painter) const;
    void release() override { pRaster = {}; }

    TextOptions pOptions;
    std::shared_ptr<Font> pFont;
    TextLayout pLayout;
    mutable TextRaster pRaster;
    mutable double pLastScale = 0;
    mutable Millis pLastDrawn{};
};

Ref<Text> newText(const Ref<Group>& parent, TextOptions options);

/// From now on newText hands its work to this constructor.
void setTextConstructor(std::function<Ref<Text>(const Ref<Group>&, TextOptions)> constructor);

}  // namespace frostfin
