// Animals pass a ball along a drawn order. In the counting game a bar of numbers shows who gets it next, and the
// child taps each receiver in turn; in the memory game the passes are shown first, each player calling out as it
// gets the ball, and then the child taps the players in that order, from the one who starts with it.
#pragma once

#include "core/booksystem/sceneitems/games/common/animal.h"
#include "core/booksystem/sceneitems/games/common/sequence.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"

namespace frostfin::memory {

class sportsequence : public gameabstract {
public:
    enum class Kind { maths, memory };
    static constexpr Millis kDemonstrationFlight = 2000ms, kPass = 300ms;

    struct Player {
        Ref<Group> group;  // at its feet; squashes when it gets the ball or is tapped
        std::optional<Animal> animal;
        Ref<Image> badge;  // its number, in the counting game
        Point pBall;       // where the ball lies when it has it
        std::string pAudio;
    };

    explicit sportsequence(Kind kind);
    Ref<Group> build(const ItemSource& source) override;

    const Kind pKind;
    std::vector<Player> pCharacters;
    Ref<Image> pBall;
    /// The counting game's bar: the numbers of the receivers, and the small ball above the next one.
    Ref<Group> pSequenceRepresentation;
    std::vector<Ref<Image>> pNumbers;
    Ref<Image> pIndicatorBall;

private:
    void nextIteration() override;
    void addPlayer(const XmlNode& item, int number);
    void buildBar();
    void nextShot();
    void playerTurn();
    void onPlayerTap(int player);
    void squash(const Player& player);
    void say(const std::string& file);
    void passTo(int player, Millis time, std::function<void()> then = {});

    std::vector<int> pSequence;  // players, from 0
    int pIndex = 0;              // passes shown (counting); the position shown or expected (memory)
    SequenceRecorder pRecorder;
};

}  // namespace frostfin::memory
