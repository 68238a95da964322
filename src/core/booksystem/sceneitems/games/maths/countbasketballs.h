// Count the basketballs: each kind of ball shows how many of it the basket must hold. The child throws them in by
// pulling back and letting go, and presses the check button when the basket holds just so many of each.
#pragma once

#include "core/booksystem/sceneitems/games/common/physicskit.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin {
class Shape;
}

namespace frostfin::maths {

class countbasketballs : public gameabstract {
public:
    struct Ball {
        Ref<Image> picture;
        std::size_t kind = 0;
        Ref<Body> body;
        std::unique_ptr<PullThrow> pull;
        bool pScored = false;
    };
    struct Score {
        Ref<simpletext> numeral;  // the target, which stays as it is while balls go in
        int pValue = 0;           // balls of the kind in the basket
    };
    struct BasketItem {
        Ref<DisplayObject> object;
        bool pIsSensor = false;
        std::optional<std::string> pAudioFile;
    };

    // Its label is that of the basketball game, whose throws it shares.
    countbasketballs() : gameabstract("arcade.simplebasket") {}
    Ref<Group> build(const ItemSource& source) override;

    std::vector<std::unique_ptr<Ball>> pBalls;
    std::vector<Score> pScore;
    std::vector<int> pSolution;  // a target a kind
    std::vector<BasketItem> pBasketItems;
    std::vector<Ref<Shape>> pArrows;
    bool pUserCanPlay = false;

private:
    void customStartGame() override;
    void nextIteration() override { deal(false); }
    void checkResult() override;

    void buildBasket(const XmlNode& element);
    void deal(bool retry);
    void clearBoard();
    void createBall(std::size_t kind);
    void activeBasket();

    void showArrows(const Ball& ball, Point pull);
    void throwBall(Ball& ball, Point pull);
    void basketItemCollision(const BasketItem& item, const Collision& collision);
    Ball* ballOf(const Ref<DisplayObject>& object);

    std::vector<XmlNode> pKinds;
    XmlNode pArrowXML;
    Ref<Image> pFront;  // the net, before the balls
    Ref<Body> pFloor;
    std::vector<Handle> pNewBalls;  // the balls still to come back home after throws
};

}  // namespace frostfin::maths
