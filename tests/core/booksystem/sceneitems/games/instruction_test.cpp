#include "core/booksystem/soundmanager.h"
#include "core/gametest.h"

namespace frostfin {
namespace {

using SpokenInstruction = GameTest;

// A game that speaks as it deals needs a play button, or its first word would cut the instruction off.
TEST_F(SpokenInstruction, IsHeardToItsEndOnEnteringAnyBookGame) {
    for (const Place& game : listGames(BUILT_RESOURCES)) {
        // The screens for the people who fill the dictionary tell nobody what to do.
        if (game.isSpecial || Autoplayer::audienceOf(game.module) == Audience::makers) continue;
        SCOPED_TRACE(game.name);
        open(game.name);
        const Sound instruction = gSoundManager->getHandlerById("instruction.mp3");
        std::optional<bool> completed;
        Owner ear;
        ear.listen(gSoundManager->soundManager, [&](const SoundManagerEvent& event) {
            if (event.handler == instruction) completed = event.completed;
        });
        child.waitFor([&] { return completed.has_value(); }, "the end of the instruction", 20s);
        EXPECT_TRUE(*completed);
    }
}

}  // namespace
}  // namespace frostfin
