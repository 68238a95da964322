// The wood construction toy: a menu of wooden blocks at the side of the page; each touch on one makes a new block
// under the finger, which falls, stacks and topples in the physics world. From the fifth block the check button
// shows, and pressing it wins the round; the next round starts on an empty floor.
#pragma once

#include "core/booksystem/sceneitems/games/common/physicskit.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::toys {

class woodconstruction : public gameabstract {
public:
    static constexpr int kBlocksToFinish = 5;

    woodconstruction() : gameabstract("sortandclassify.woodconstruction") {}
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;
    void destroy() override;

    Ref<Group> pMenu;
    std::unique_ptr<BlockMenu> pBlocks;  // the blocks of this round
    int pNumPieces = 0;
    bool pPlayableAudio = true;

private:
    std::pair<Ref<DisplayObject>, Ref<Body>> makeBlock(const XmlNode& element, Point centre);
    void onMade(HeldBody& block);
    void onImpact(const Impact& impact);
    void checkResult() override;

    std::vector<Ref<Body>> pWalls;
    Handle pAudioLockout;
};

}  // namespace frostfin::toys
