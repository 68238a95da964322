// The fixture book's game, "fixture.twotaps": a square that is won by two taps. It notes what its page does to it.
// With @build "throw" its build fails half way, and with "nothing" it has nothing to show.
#pragma once

#include "core/booksystem/sceneitems/resettable.h"
#include "core/booksystem/sceneitems/sceneitemabstract.h"
#include "core/gameitem.h"

namespace frostfin {

class twotaps : public sceneitemabstract, public GameItem, public Resettable {
public:
    /// Lines such as "start a" and "destroy a", of all such games in order.
    static inline std::vector<std::string> journal;

    Ref<Group> build(const ItemSource& source) override;
    void startGame(std::optional<int>) override { note("start"); }
    void reset() override { note("reset"); }
    void pause() override { note("pause"); }
    void destroy() override { note("destroy"); }

private:
    void note(const std::string& what) const { journal.push_back(what + " " + pId); }

    int pTaps = 0;
};

}  // namespace frostfin
