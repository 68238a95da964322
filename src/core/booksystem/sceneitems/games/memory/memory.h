// Pairs: cards lie face down in a grid, two of each of a few pictures from the dictionary, and the child turns two at
// a time to find the pairs. Each pair found pays a few coins; a grid is a round.
#pragma once

#include "core/booksystem/sceneitems/games/common/flipcard.h"
#include "core/libs/syllabicdiccionary.h"

namespace frostfin::memory {

class memory : public gameabstract {
public:
    static constexpr int kCoinsPerPair = 8;
    static constexpr Millis kGrowIn = 300ms, kRewardDelay = 200ms;

    memory() : gameabstract("memory.memory") {}
    Ref<Group> build(const ItemSource& source) override;

    /// The grid of this round.
    std::optional<PairsGrid> pGrid;

private:
    void nextIteration() override;
    Ref<FlipCard> createCard(const Ref<Group>& grid, const syllabicdiccionary::Word& word);
    void growIn();
    void onTurnUp(const Ref<FlipCard>& card);
    void onPair(int pair);

    std::vector<syllabicdiccionary::Word> pObjects;  // the words that have a picture
    std::vector<syllabicdiccionary::Word> pDealt;    // this round's, by pair
    XmlNode pCardBack, pCardFront;
    Size pCardSize;
    Rect pBox;          // where the grid may stand, in pGameGroup
    int pTurnedUp = 0;  // by the child, in this round
};

}  // namespace frostfin::memory
