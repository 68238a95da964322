// Basketball: the basket glides to a new height, and the child pulls back on the ball and lets go to throw it.
// Each basket wins a round; a miss only brings another throw.
#pragma once

#include "core/booksystem/sceneitems/games/common/physicskit.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/physics/physics.h"

namespace frostfin::arcade {

class simplebasket : public gameabstract {
public:
    simplebasket() : gameabstract("arcade.simplebasket") {}
    Ref<Group> build(const ItemSource& source) override;

    bool pUserCanPlay = false;  // the basket has arrived and the ball is at home
    Ref<Image> pBall;
    std::vector<Ref<Image>> pArrows;
    Ref<Group> pBasket;

private:
    /// Moves with the basket but lies outside its group: bodies must share the ball's coordinates.
    struct Piece {
        Ref<DisplayObject> object;
        double top = 0;
    };

    void buildFloor();
    void buildBall(const XmlNode& element);
    void buildBasket(const XmlNode& element);
    void buildBasketPiece(const XmlNode& element);
    void attachToBasket(const Ref<DisplayObject>& object, const XmlNode& element);

    void nextIteration() override;
    void nextThrow();
    void moveBasket(double y);
    void endMoveAnimation();

    void showArrows(Point pull);
    void throwBall(Point pull);
    void basketItemCollision(const XmlNode& piece, const Collision& collision);
    void scoreBasket();

    Ref<Body> pBallBody;
    std::optional<PullThrow> pThrow;
    Point pHome;
    std::vector<Piece> pPieces;
    int pUpperPosition = 0, pDownPosition = 0;
    XmlNode pArrowXML;
};

}  // namespace frostfin::arcade
