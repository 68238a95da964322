// The example maze: a trail of things marks the way, and an animated walker picks them up one by one.
// It can only go forward along the trail. Any other step is a mere bump, not a wrong answer.
#pragma once

#include "core/booksystem/sceneitems/animation.h"
#include "core/booksystem/sceneitems/games/direction/arrowmaze.h"

namespace frostfin::direction {

class mazewithexample : public arrowmaze {
public:
    mazewithexample() : arrowmaze("direction.mazewithexample") {}
    Ref<Group> build(const ItemSource& source) override;

    Ref<animation> pCharacterAnimation;

private:
    Maze createMaze(GridSize size) const override;
    void paintMaze() override;
    void createCharacters() override;
    void tryToMoveCharacter(const Touch& touch, Side side) override;
    bool canStep(Side side) const override;
    void step(Side side) override;
    void refuse(Side side) override;
    void celebrate() override;

    XmlNode pFloor, pReferenceObject, pWalkerXML;
    std::map<Spot, Ref<Image>> pTrail;  // what is still to be picked up
};

}  // namespace frostfin::direction
