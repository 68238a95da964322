// The scale balance: the left pan holds a few things and leans down. The child drags copies of the right kinds onto
// the right pan until each kind weighs as much as on the left, and presses the check button; the beam then levels.
#pragma once

#include "core/booksystem/sceneitems/games/common/droptargets.h"

namespace frostfin::maths {

class scalebalance : public gameabstract {
public:
    static constexpr double kLean = 15;  // degrees, either way

    struct Creator {
        Ref<Image> image;
        std::string pId;  // the kind
    };

    scalebalance() : gameabstract("maths.scalebalance") {}
    Ref<Group> build(const ItemSource& source) override;

    /// The copies that lie on the right pan.
    std::vector<Ref<Image>> rightPan() const;

    Ref<Group> pScale;  // turns about its origin, the top of the stand
    Ref<Image> pScalePicture;
    std::vector<Ref<Image>> pLeftObjects;
    std::vector<Creator> pCreators;
    std::vector<int> pSolution;  // by kind

private:
    void customStartGame() override;
    void nextIteration() override;
    void checkResult() override;
    void buildScale();
    void addCreator(const XmlNode& object, const std::string& id);
    void followScale();
    int countOnRightPan(const std::string& kind) const;

    std::vector<Point> pOriginalPositions,
        pEndPositions;  // the left pan's places, in the game; the slots, on the scale
    DropTargets pBoard{*this, boardRules()};

    DropTargets::Rules boardRules();
};

}  // namespace frostfin::maths
