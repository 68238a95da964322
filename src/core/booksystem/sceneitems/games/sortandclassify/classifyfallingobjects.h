// Classify falling things: pictures fall one by one down the middle, and the child pushes each one sideways into
// the basket where it belongs, letting fall those that fit neither. One class plays both kinds: tinted balls into
// baskets of two of the listed colours, and pictures into baskets that show two of the listed pictures.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/games/sortandclassify/fallingdraw.h"

namespace frostfin::sortandclassify {

class classifyfallingobjects : public gameabstract {
public:
    enum class Kind { colours, objects };

    static constexpr Point kSpawn{666, -100};
    static constexpr double kExitY = 1050;
    static constexpr double kThrowDistance = 100;                // sideways from the middle, to throw
    static constexpr double kBandAbove = 400, kBandBelow = 100;  // round the baskets' height, where a finger catches
    static constexpr Millis kPopTime = 700ms, kThrowTime = 300ms, kCatchDelay = 200ms, kCatchTime = 300ms;

    struct Basket {
        Ref<DisplayObject> object;
        Ref<Image> tinted;  // the colour's basket picture
        std::string pId;    // the colour that it is tinted with, or the number of the picture that it shows
    };
    struct Falling {
        Ref<Group> object;
        std::string pId;
        Handle motion, touch;
        double grabOffset = 0;
    };

    explicit classifyfallingobjects(Kind kind = Kind::objects);
    Ref<Group> build(const ItemSource& source) override;

    /// Whether a finger can catch a picture at this height.
    bool isInGrabBand(double y) const;

    Kind pKind;
    std::array<Basket, 2> pBaskets;    // left, right
    std::vector<std::string> pColors;  // colours, in their order of this round: the first two are the baskets'
    std::vector<XmlNode> pObjectsXML;  // pictures, the same
    std::vector<std::shared_ptr<Falling>> pTrash;  // what is falling, or stopped
    FallingDraw pDraw;
    int pObjectsToFinish = 0, pScore = 0;

private:
    void nextIteration() override;
    void clearBoard();
    void showBaskets();
    void createObject();
    Ref<Group> createBall(const std::string& colour);
    Ref<Group> createPicture(int entry);
    bool onItemTouch(const std::shared_ptr<Falling>& falling, const Touch& touch);
    void throwTo(const std::shared_ptr<Falling>& falling, const Basket& basket);
    void checkBall(const std::shared_ptr<Falling>& falling, const Basket& basket);
    void fallOut(const std::shared_ptr<Falling>& falling, Millis time, Easing easing, Millis delay = 0ms);
    void destroyBall(const std::shared_ptr<Falling>& falling);
    void freeze();

    Handle pSpawn;
};

}  // namespace frostfin::sortandclassify
