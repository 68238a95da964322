// Build the syllable: a syllable of two letters is shown, and the child drags its first letter from one group of
// pieces onto the first place and its second letter from the other group onto the second.
#pragma once

#include "core/booksystem/sceneitems/games/common/droptargets.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/booksystem/sceneitems/simpletext.h"
#include "engine/base/random.h"

namespace frostfin::language {

/// The letters of the two groups of pieces, the right one first in each. About half the time the first letter comes
/// from the second group. Each group offers a letter once, and as many as it has places or fewer.
struct SyllableDeal {
    std::vector<std::string> first, second;
    bool swapped = false;
};
SyllableDeal dealSyllable(const std::vector<std::string>& groupA, const std::vector<std::string>& groupB,
                          std::size_t places, Random& random = rng());

class addtocreatesyllable : public gameabstract {
public:
    static constexpr double kReach = 150;
    static constexpr Millis kWrongPause = 200ms, kHome = 400ms;

    addtocreatesyllable();
    Ref<Group> build(const ItemSource& source) override;
    void nextIteration() override;

    std::vector<Point> pPositionsA, pPositionsB;
    std::string pResult;
    Ref<simpletext> pResultText;
    /// The first letter's pieces and place, and the second letter's.
    std::array<std::unique_ptr<DropTargets>, 2> pBoards;

private:
    DropTargets::Rules rules();
    void deal(int letter, const std::vector<std::string>& letters, const std::vector<Point>& homes);

    Ref<Group> pRoundGroup;
    std::vector<std::string> pGroupA, pGroupB;
};

}  // namespace frostfin::language
