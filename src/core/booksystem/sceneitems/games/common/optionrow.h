// Options of which the child picks one, be they words, numbers or pictures: the right one swells and bursts into
// stars, a wrong one shakes its head, and the game then says what follows. A pick is judged against the deal in which
// it was made, so a late one never lands on the next.
#pragma once

#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin {

class OptionRow {
public:
    struct Option {
        Ref<DisplayObject> face;  // the caller places it
        bool isRight = false;
    };
    struct Rules {
        Millis verdictAfter = 0ms;                       // for what the pick sets off first, such as a door that opens
        std::function<void(std::size_t option)> onPick;  // at once, before the verdict
        std::function<void(std::size_t option)> onRight, onWrong;
        bool wrongOnesStayDim = false;  // a wrong option, once picked, dims and answers no more
        /// False where what the pick sets off shows the verdict already, such as a door that opens on what hides behind
        /// it: the options then neither swell nor shake.
        bool showsVerdict = true;
    };

    OptionRow(gameabstract& game, Rules rules) : pGame(game), pRules(std::move(rules)) {}
    OptionRow(const OptionRow&) = delete;
    ~OptionRow() { clear(); }

    /// Removes the options dealt before.
    void deal(std::vector<Option> options);
    /// Removes the options from the screen.
    void clear();

    const std::vector<Option>& options() const { return pOptions; }
    /// Side by side, the middle one on `centre`.
    static void spread(const std::vector<Option>& options, Point centre, double pitch);

private:
    void pick(std::size_t option, int deal);
    void praise(const Option& option);
    void shake(const Option& option);

    gameabstract& pGame;
    Rules pRules;
    std::vector<Option> pOptions;
    std::vector<bool> pSpent;
    int pDeal = 0;
    Handle pVerdict;
    bool pPending = false;  // a pick awaits its verdict
};

}  // namespace frostfin
