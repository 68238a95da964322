// Match three: the child swaps neighbouring gems to make lines of three or more, against the clock. Each level asks
// for a few more points than the one before and gives a fresh 45 seconds; the game is over when a level's time runs
// out. The main game puts its card into play as level 2 opens; the hayloft shows no score, pays no coins and ends
// with the chest.
#pragma once

#include "core/booksystem/sceneitems/games/board/matchboard.h"
#include "core/booksystem/sceneitems/games/common/cardgame.h"
#include "core/booksystem/sceneitems/games/common/countdownclock.h"
#include "core/booksystem/sceneitems/progressbar.h"
#include "core/booksystem/sceneitems/simpletext.h"

namespace frostfin::board {

class bejeweled : public cardgame {
public:
    /// What sets the two games apart.
    struct Variant {
        bool showsScore = true;
        bool paysCoins = true;
        bool givesCard = true;     // when level 2 opens; otherwise the time-out completes the game
        bool showsSquares = true;  // else the page paints them, and a chosen gem shows only by being lifted
    };
    enum class State {
        idle,  // it takes touches
        busy,  // gems are swapping, or a cascade is under way
        over,  // the time ran out: nothing reopens it until the next start
    };

    static constexpr int kLevelSeconds = 45;
    static constexpr int kBaseTarget = 10;  // level k asks for this plus k points

    // Both games report the label of the board games' first edition, whatever their keys.
    bejeweled() : bejeweled("boardgames.bejeweled", {}) {}
    Ref<Group> build(const ItemSource& source) override;

    /// A cell's centre in pBoardGroup.
    Point centreOf(Cell cell) const;
    /// The cell that holds a gem picture, by its place in pGems.
    std::optional<Cell> cellOf(const Ref<Image>& gem) const;
    /// Adds the points to the score and the level's, and opens the next level once its target is reached.
    void updateScore(int points);

    int pRows = 0, pColumns = 0, pKinds = 0;
    double pSquareSize = 0;
    std::optional<MatchBoard> pPuzzle;
    std::vector<Ref<Image>> pGems;  // the pictures, row by row like the board
    std::vector<Ref<DisplayObject>> pBoardSquares;
    Ref<Group> pBoardGroup;  // the top-left cell's centre is its origin
    std::optional<Cell> pSelectedSquare;
    State pState = State::idle;
    int pScore = 0, pLevelScore = 0, pMaxScore = 0;
    int pShowed = 0;  // how often the hint has been started
    std::optional<CountdownClock> pClock;
    Ref<progressbar> pProgressBar;

protected:
    bejeweled(std::string gameModule, Variant variant) : cardgame(std::move(gameModule), "zebra"), pVariant(variant) {}

private:
    struct Square {
        Ref<DisplayObject> object;
        Color colour;
    };

    void customStartGame() override;
    void nextIteration() override;

    void buildHud();
    void generatePuzzle();
    void destroyPuzzle();
    Ref<Image> createGem(Cell cell, int kind);
    std::size_t indexOf(Cell cell) const { return (cell.row - 1) * pColumns + cell.column - 1; }
    void onGemTouch(const Ref<Image>& gem, const Touch& touch);
    void select(Cell cell);
    void deselect();
    void trySwap(Cell first, Cell second);
    void exchange(Cell first, Cell second);
    void slide(Cell cell, std::function<void()> then = {}, Millis delay = 0ms);
    void startExplosionCicle(std::vector<Run> runs, int combo);
    void scoreRun(const Run& run, int& combo);
    void showComboWord(Point place, int combo);
    void clearComboWord();
    void fall(const Fall& fall);
    void settle();
    void showHint();
    void showMessage(const std::string& text, Millis duration = 2000ms);
    void giveCard();
    void timeOut();
    void setSquareColour(Cell cell, Color colour);

    Variant pVariant;
    std::vector<Square> pSquares;
    Ref<Group> pGemLayer, pEffects;
    std::optional<Mask> pMask;
    Ref<simpletext> pScoreText, pMessage;
    Ref<Group> pComboWord;  // the word of the latest run, while it shows
    double pMessageY = 0;
    Point pBoardCentre;
};

/// The hayloft in Europe's playground.
class bejeweled_hayloft : public bejeweled {
public:
    bejeweled_hayloft()
        : bejeweled("boardgames.bejeweled",
                    {.showsScore = false, .paysCoins = false, .givesCard = false, .showsSquares = false}) {}
};

}  // namespace frostfin::board
