// The spirograph: a toothed wheel rolls inside a ring as the child drags it round, and a pen in the wheel draws
// the loops. The tools menu changes the wheel, the pen's colour and the paper, and erases. It has no check: after
// a while a star comes to say well done, and the child draws on.
#pragma once

#include "core/booksystem/sceneitems/games/common/toolsmenu.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/display/shapes.h"

namespace frostfin::paintandcolor {

class spirograph : public gameabstract {
public:
    static constexpr double kLineWidth = 4, kHoleRadius = 5;
    static constexpr double kLongestStep = 50;  // degrees; a longer one is a jump of the finger, or the turn past 0
    static constexpr double kDraggedAlpha = 0.6, kRestingAlpha = 0.2;
    static constexpr Millis kRewardDelay = 30s;
    static inline const std::string kProgressName = "colors_paintandcolorfree_spirograph";
    /// Past so many points, what is drawn is flattened into one picture, so that a long drawing costs each frame
    /// no more than a short one.
    static constexpr int kMostLivePoints = 300;

    struct Wheel {
        Ref<Group> group;  // its origin is the wheel's middle
        Ref<Shape> pHole;
        double pAngle = 0;  // radians from 0 to 2π, clockwise from the right: where it stands round the ring
        std::optional<double> pOldAngle, pAcumulatedAngle;  // the second in degrees, of the steps that counted
        Point grip;                                         // the finger's offset from the wheel's middle
    };
    struct Ring {
        Point pCenter;
        double pOuterRingRadius = 0;
        double pInnerCircleRadius = 0;
        double pInnerCirclePathRadius = 0;
        double pInnerCirclePerimeter = 0, pInnerCirclePathPerimeter = 0;
        Wheel pInnerCircle;
    };

    spirograph() : gameabstract("paintandcolor.spirograph") {}
    Ref<Group> build(const ItemSource& source) override;
    void destroy() override;

    void reset();
    void changeInnerCircle(const std::string& value);
    /// Turns the lines drawn so far into one picture, which looks the same; the line under way goes on from its end.
    void flatten();

    Ref<Image> pPaper, pOuterRingImage;
    Ring pSpirograph;
    std::unique_ptr<ToolsMenu> pMenu;
    std::unique_ptr<TimedReward> pReward;
    std::string pSelectedColor;
    std::vector<Ref<Line>> pLines;
    std::size_t pCurrentLineIndex = 1;  // from 1; beyond the list, the pen's next point starts a line
    Ref<Group> pInk;                    // the lines, above the ring, and what was flattened of them
    Ref<Image> pFlattened;

private:
    void nextIteration() override;
    void selectOption(const ToolsMenu::Option& option);
    bool onTouchInternalCircle(const Touch& touch);
    void paint();
    void placeWheel(double angle);

    std::string pWheelImage;
    int pLivePoints = 0;
    Point pLastPen;
};

}  // namespace frostfin::paintandcolor
