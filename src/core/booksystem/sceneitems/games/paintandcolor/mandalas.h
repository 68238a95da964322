// The mandala: free painting with a finger in a round of twelve sectors, where every stroke shows in all twelve at
// once, turned by each twelfth of a turn. A tools menu gives paper colours, pencil sizes, pen colours and an eraser.
// It has no check: after a while of drawing a star comes to say well done, and the child draws on.
#pragma once

#include "core/booksystem/sceneitems/games/common/toolsmenu.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/display/shapes.h"

namespace frostfin::paintandcolor {

class mandalas : public gameabstract {
public:
    static constexpr int kSections = 12;
    static constexpr double kSectionDegrees = 360.0 / kSections;
    static constexpr double kStartingBrush = 5;
    static constexpr Millis kRewardDelay = 45s;
    /// Past so many segments a sector, what is drawn is flattened into one picture, so that a long drawing costs
    /// each frame no more than a short one.
    static constexpr int kMostLiveSegments = 120;
    static inline const std::string kProgressName = "colors_paintandcolorfree_mandalas";

    struct Section {
        Ref<Group> group;  // turned about the mandala's centre, and clipped by the sector's mask
        Ref<Shape> paper;
        Ref<Image> ink;   // what was drawn before the lines that are still live, flattened
        int pId = 0;      // from 1
        Ref<Line> pLine;  // the line that the stroke extends here; none when the next segment starts one
    };

    mandalas() : gameabstract("paintandcolor.mandalas") {}
    Ref<Group> build(const ItemSource& source) override;
    void destroy() override;

    void reset();
    /// Turns the lines drawn so far into one picture in each sector, which looks the same.
    void flatten();
    /// A point of the content expressed in the section's own coordinates.
    Point convertCoordinates(Point point, const Section& section) const;

    Ref<Image> pPaper, pPlaceHolder;
    std::vector<Section> pSections;
    std::unique_ptr<ToolsMenu> pMenu;
    std::unique_ptr<TimedReward> pReward;
    std::string pSelectedColor;
    double pBrushSize = kStartingBrush;
    std::vector<Ref<Line>> pLines;  // in the order in which they were drawn
    std::optional<Point> pLastPoint;
    int pLastSection = 0;

private:
    void nextIteration() override;
    void buildSections(const XmlNode& mandala);
    bool onPaint(const Touch& touch, int section);
    void drawLine(Point from, Point to, int touched);
    void selectOption(const ToolsMenu::Option& option);
    void endLines();

    int pLiveSegments = 0;  // in each sector, since the last flattening
    Size pSectorSize;
    std::optional<Rect> pInkArea;       // where the flattened drawing lies, in a sector's coordinates
    std::optional<Point> pStrokeStart;  // where the finger of the stroke under way came down
};

}  // namespace frostfin::paintandcolor
