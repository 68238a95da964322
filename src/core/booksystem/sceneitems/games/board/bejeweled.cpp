/*
 * Puts pictures, touches, score and clock around a MatchBoard, which holds the rules. A touch
 * leads to trySwap(), which changes the board first and then animates the outcome; a swap that
 * makes a run enters startExplosionCicle(), which repeats itself until the board comes to rest.
 * pPuzzle and pGems describe the same cells in the same order, so whatever moves a gem in one has
 * to move it in the other. pState locks the board during all this, and once time has run out it
 * stays locked until the next start.
 */
#include "core/booksystem/sceneitems/games/board/bejeweled.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/libs/globalfunctions.h"
#include "core/booksystem/libs/localize.h"
#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/common/scoreboard.h"
#include "core/booksystem/soundmanager.h"
#include "core/globals.h"
#include "core/libs/canvas.h"
#include "core/libs/instructions/drag.h"
#include "core/libs/tablehelper.h"
#include "core/libs/wallet/wallet.h"
#include "engine/display/shapes.h"

namespace frostfin::board {
namespace {

const ItemRegistration<bejeweled> registration("board.bejeweled");
const ItemRegistration<bejeweled_hayloft> hayloft("board.bejeweled_hayloft");

constexpr int kCardLevel = 2;
constexpr Millis kSwapTime = 300ms, kStepPause = 600ms, kFallTime = 800ms, kDropTime = 500ms;
constexpr Millis kGameOverMessage = 5000ms, kCompletedPause = 2000ms;
constexpr int kHintStarts = 3;  // after so many, the next move takes the hint away for good
constexpr double kLifted = 1.12;
constexpr double kMessageRise = 150, kWordRise = 100;  // the level message stays clear of the control bar
constexpr double kWordAbove = 80;
constexpr Millis kWordFade = 150ms;
const Color kSelected = hex2rgb("#9ff08a");

// Takes a combo of 2 or more: 2 gives the first word, 3 the second, and 4 or anything higher the
// third. A lower number would index before the array.
const std::string& comboWord(int combo) {
    static const std::string words[] = {"Combo!", "Super Combo!", "Perfect Combo!"};
    return words[std::min(combo, 4) - 2];
}

}  // namespace

Ref<Group> bejeweled::build(const ItemSource& source) {
    beforeBuild(source);
    const XmlNode board = pItemXML.required("board");
    pRows = static_cast<int>(board.requiredNumber("rows"));
    pColumns = static_cast<int>(board.requiredNumber("columns"));
    pSquareSize = board.requiredNumber("squaresize");
    pBoardCentre = board.position();
    pKinds = getLength(requiredList("gems", "gem"));
    // MatchBoard::generate() throws for fewer than three kinds too, but it runs only when a play
    // starts; here a bad page is refused while it is being built.
    if (pRows < 3 || pColumns < 3 || pKinds < MatchBoard::kFewestKinds)
        throw XmlError(fmt::format("{} needs a board of 3 x 3 or more and three kinds of gem", pGameModule));
    if (const auto mask = pItemXML.child("boardmask")) pMask = loadMask(pResourcePath + mask->text());
    buildHud();
    pInstructions = make<instructions::drag>(pGameGroup, instructions::DragPath{});
    return pDisplayGroup;
}

void bejeweled::buildHud() {
    const XmlNode score = pItemXML.required("score");
    const XmlNode& scoreBg = score.required("scorebg");
    const Ref<Image> scoreBoard = newPicture(scoreBg);
    scoreBoard->setPosition(score.position());
    const XmlNode& style = score.required("text");
    pScoreText = newItem<simpletext>(pGameGroup, style);
    pScoreText->pDisplayGroup->setPosition(scoreBoard->position() + style.position());
    // Hidden, not left out, so that the code that updates the score need not ask which variant is
    // playing.
    scoreBoard->isVisible = pScoreText->pDisplayGroup->isVisible = pVariant.showsScore;
    score.required("floatingmessage");

    pClock.emplace(*this, pGameGroup, pItemXML.required("time"));

    const XmlNode bar = pItemXML.required("progress");
    pProgressBar = newPlacedItem<progressbar>(pGameGroup, bar);
    applyDeviceMargins(pProgressBar->pDisplayGroup, bar);
    pProgressBar->pDisplayGroup->rotation = bar.number("rotation").value_or(0);
    pProgressBar->reset();

    const XmlNode message = pItemXML.required("message");
    pMessage = newBanner(pGameGroup, message, message.position());
    // showMessage() lets the banner drift upwards and uses it again, so its resting height has to
    // be remembered.
    pMessageY = message.position().y;
}

// Cells count from 1, so cell 1, 1 lies at the origin. Rows of 0 and less are valid here and lie
// above the board, where new gems begin their drop.
Point bejeweled::centreOf(Cell cell) const {
    return {(cell.column - 1) * pSquareSize, (cell.row - 1) * pSquareSize};
}

// The place in the list is the only record of where a gem is. With 8 columns, index 9 is row 2,
// column 2. A picture that has left the list yields nothing.
std::optional<Cell> bejeweled::cellOf(const Ref<Image>& gem) const {
    const auto found = std::ranges::find(pGems, gem);
    if (found == pGems.end()) return {};
    const int index = static_cast<int>(found - pGems.begin());
    return Cell{index / pColumns + 1, index % pColumns + 1};
}

void bejeweled::customStartGame() {
    // What the last play left running ended with it, a cascade too; so the new board starts unlocked.
    pState = State::idle;
    // Only forgotten, not passed to deselect(): the squares it refers to are about to go with the
    // old board.
    pSelectedSquare.reset();
    // A target of 0 means that no level is open yet, and updateScore() stops short of the progress
    // bar until nextIteration() sets one.
    pScore = pLevelScore = pMaxScore = 0;
    pScoreText->changeText(0);
    pProgressBar->reset();
    pClock->stop();
    destroyPuzzle();
    pPuzzle = drawStartBoard(pRows, pColumns, pKinds, rng());
    generatePuzzle();
    showHint();
}

void bejeweled::nextIteration() {
    beforeNextIteration();
    // Points beyond the target are not carried over: a level that ends on 13 of 11 leaves the next
    // one at 0. The total in pScore keeps them.
    pLevelScore = 0;
    pMaxScore = kBaseTarget + pIteration;
    pProgressBar->reset();
    // A cascade may still reach the target after the time-out; the board stays locked all the same.
    if (pState == State::over)
        closeInput();
    else
        pClock->start(kLevelSeconds, [this] { timeOut(); });
    playSound("levelup");
    showMessage(fmt::format("{} {}", _->t("Level"), pIteration));
    // Comes after the level's message, because giveCard() lifts that message above the card it
    // deals.
    if (pVariant.givesCard && pIteration == kCardLevel && isCardDue()) giveCard();
}

void bejeweled::generatePuzzle() {
    pBoardGroup = newGroup(pGameGroup);
    // The group's origin is the centre of the first cell, so it moves back by half the distance
    // between the outer centres. Eight columns of 60 span 420, which puts the origin 210 to the
    // left of the middle.
    pBoardGroup->setPosition(pBoardCentre - Point{(pColumns - 1) * pSquareSize, (pRows - 1) * pSquareSize} / 2);
    const auto squareBg = pItemXML.child("squarebg");
    for (int row = 1; row <= pRows; ++row)
        for (int column = 1; column <= pColumns; ++column) {
            const Cell cell{row, column};
            Square square;
            if (squareBg) {
                // White is the tint that leaves a picture as it is. The colour stored with each
                // square is the one deselect() gives back to it.
                square = {newPicture(*squareBg, pBoardGroup), kWhite};
            } else {
                const Color black = hex2rgb("#000000");
                const double side = pSquareSize - 5;
                square = {newRect(pBoardGroup, Rect::around({}, {side, side}), black), black};
            }
            square.object->setPosition(centreOf(cell));
            // The squares are made even when the page paints its own, so that selecting works on
            // the same lists in both games.
            if (!pVariant.showsSquares) square.object->alpha = 0;
            pSquares.push_back(square);
            pBoardSquares.push_back(square.object);
        }
    pGemLayer = newGroup(pBoardGroup);
    if (pMask) {
        // The mask clips the gems alone. Stars and combo words live in pEffects, beside the gem
        // layer, and may reach past its edge.
        pGemLayer->mask = pMask;
        pGemLayer->mask->x = (pColumns - 1) * pSquareSize / 2;
        pGemLayer->mask->y = (pRows - 1) * pSquareSize / 2;
    }
    pEffects = newGroup(pBoardGroup);
    // Row by row, in the order indexOf() counts, as for the squares above. Another order would tie
    // touches and colours to the wrong cells.
    for (int row = 1; row <= pRows; ++row)
        for (int column = 1; column <= pColumns; ++column)
            pGems.push_back(createGem({row, column}, pPuzzle->at({row, column})));
}

void bejeweled::destroyPuzzle() {
    discard(pBoardGroup);
    pGems.clear();
    pSquares.clear();
    pBoardSquares.clear();
}

Ref<Image> bejeweled::createGem(Cell cell, int kind) {
    // Kinds start at 1 and the list of pictures at 0.
    const Ref<Image> gem = newPicture(pItemXML.children("gems", "gem")[kind - 1], pGemLayer);
    gem->setPosition(centreOf(cell));
    // The handler keeps the picture, not the cell, because a gem changes cells with every swap and
    // fall. onGemTouch() looks its place up anew each time.
    onTouch(gem, [this, gem](const Touch& touch) {
        onGemTouch(gem, touch);
        return true;
    });
    return gem;
}

// Without focus every phase goes to the gem under the finger, so that sliding onto a neighbour swaps at once.
void bejeweled::onGemTouch(const Ref<Image>& gem, const Touch& touch) {
    const auto cell = cellOf(gem);
    if (pState != State::idle || !cell) return;
    if (touch.began()) {
        // Touching the chosen gem again also goes to trySwap(). A cell is no neighbour of itself,
        // so that merely drops the selection, as does touching a gem farther away.
        pSelectedSquare ? trySwap(*pSelectedSquare, *cell) : select(*cell);
    } else if (touch.phase == TouchPhase::moved && pSelectedSquare && *pSelectedSquare != *cell) {
        trySwap(*pSelectedSquare, *cell);
    }
}

void bejeweled::select(Cell cell) {
    pSelectedSquare = cell;
    setSquareColour(cell, kSelected);
    tween(pGems[indexOf(cell)], {.scale = kLifted, .time = 150ms, .easing = easing::outQuad});
}

void bejeweled::deselect() {
    if (!pSelectedSquare) return;
    // The selection is emptied before the visuals are restored, so a second call finds nothing
    // left to do.
    const Cell cell = *std::exchange(pSelectedSquare, std::nullopt);
    setSquareColour(cell, pSquares[indexOf(cell)].colour);
    if (const Ref<Image>& gem = pGems[indexOf(cell)]) tween(gem, {.scale = 1, .time = 150ms});
}

// generatePuzzle() makes a square either from a picture, which is tinted, or from a plain shape,
// which is filled.
void bejeweled::setSquareColour(Cell cell, Color colour) {
    const Ref<DisplayObject>& square = pSquares[indexOf(cell)].object;
    if (const auto picture = square.as<Image>())
        picture->tint = colour;
    else if (const auto shape = square.as<Shape>())
        shape->fill = colour;
}

void bejeweled::trySwap(Cell first, Cell second) {
    // Locked before anything moves, so that no further touch can start a swap until settle() opens
    // the board.
    pState = State::busy;
    deselect();
    if (!MatchBoard::areNeighbours(first, second)) {
        pState = State::idle;
        return;
    }
    // The first gem is raised last, so it passes over the one it changes places with.
    pGems[indexOf(second)]->toFront();
    pGems[indexOf(first)]->toFront();
    // The swap is made on the board before it is known to be any good, since runs() can only judge
    // the finished position. From here on, slide(first) moves the gem that now belongs in the
    // first cell.
    exchange(first, second);
    std::vector<Run> runs = pPuzzle->runs();
    slide(first);
    if (runs.empty()) {
        slide(second);
        // Nothing matched, so the swap is undone at once in the lists, while the pictures go there
        // and, after a delay of one slide, come back. Only the last slide carries settle(), which
        // opens the board 600 ms after the swap began.
        exchange(first, second);
        slide(first, {}, kSwapTime);
        slide(
            second, [this] { settle(); }, kSwapTime);
    } else {
        slide(second, [this, runs = std::move(runs)] { startExplosionCicle(runs, 0); });
    }
}

void bejeweled::exchange(Cell first, Cell second) {
    pPuzzle->swap(first, second);
    std::swap(pGems[indexOf(first)], pGems[indexOf(second)]);
}

void bejeweled::slide(Cell cell, std::function<void()> then, Millis delay) {
    const Point to = centreOf(cell);
    // The scale is part of the slide because the gem may still be lifted from having been chosen.
    tween(pGems[indexOf(cell)], {.x = to.x,
                                 .y = to.y,
                                 .scale = 1,
                                 .time = kSwapTime,
                                 .delay = delay,
                                 .easing = easing::inOutQuad,
                                 .onComplete = std::move(then)});
}

// One step of a cascade: it bursts the runs, lets the gems fall and calls itself again if that
// made new runs. The combo starts at 0 for each swap and grows through all its steps. If a run of
// three sets off another run of three, the first scores 1 and the second 2, so the swap earns 3
// points.
void bejeweled::startExplosionCicle(std::vector<Run> runs, int combo) {
    if (pInstructions) {
        pInstructions->hide();
        if (pShowed > kHintStarts) destroyInstructions();
    }
    for (const Run& run : runs) {
        for (const Cell cell : run) {
            if (!pPuzzle->clear(cell)) continue;  // it lay in an earlier run of this step too
            Ref<Image>& gem = pGems[indexOf(cell)];
            starBurst(pEffects, gem->position());
            discard(gem);
        }
        // Crossing runs are scored one by one at full length, though their common gem bursts once.
        // Two runs of three that share a corner raise the combo to 1 and then to 2.
        scoreRun(run, combo);
    }
    // collapse() has already filled the board, and its falls have to be played in the order given:
    // each gem then leaves its place before the one above it arrives.
    for (const Fall& each : pPuzzle->collapse(rng())) fall(each);

    if (std::vector<Run> next = pPuzzle->runs(); !next.empty()) {
        // The new runs are found now but burst after a pause. The state stays busy meanwhile, so
        // no swap can make the stored cells out of date.
        after(kStepPause, [this, next = std::move(next), combo] { startExplosionCicle(next, combo); });
        pEffects->toFront();
        return;
    }
    settle();
    showHint();
}

void bejeweled::fall(const Fall& fall) {
    Ref<Image>& gem = pGems[indexOf(fall.to)];
    if (fall.isNew) {
        // The kind is read at the cell where the gem will land, as its starting cell lies above
        // the board and holds nothing.
        gem = createGem(fall.from, pPuzzle->at(fall.to));
    } else {
        // Taking the picture out leaves the old place empty for the next gem that falls into it.
        gem = std::exchange(pGems[indexOf(fall.from)], {});
        gem->toFront();
    }
    const Point to = centreOf(fall.to);
    tween(gem, {.x = to.x, .y = to.y, .time = fall.isNew ? kDropTime : kFallTime, .easing = easing::outBounce});
}

void bejeweled::settle() {
    // Only busy turns into idle. A cascade that outlasts the clock ends here as well and must not
    // reopen a board that is over.
    if (pState == State::busy) pState = State::idle;
}

void bejeweled::scoreRun(const Run& run, int& combo) {
    // The combo belongs to the caller and goes on to the next run. A run of three adds 1, one of
    // four adds 2 and one of five adds 3; the result is what this run scores and, where coins are
    // paid, what it pays.
    combo += getLength(run) - 2;
    updateScore(combo);
    const Point middle = (centreOf(run.front()) + centreOf(run.back())) / 2;
    // The word stands above the run, where the coins' amount that rises from its middle does not cover it.
    if (combo > 1) showComboWord(middle - Point{0, kWordAbove}, combo);
    if (pVariant.paysCoins) gWallet->addCoins(combo, pEffects->localToContent(middle), {.oneIconPerCoin = true});
    playSound("gameok");
}

void bejeweled::showComboWord(Point place, int combo) {
    // One word at a time: a cascade's words would otherwise pile up on each other. Near the top row the word starts
    // low enough to end its rise on the board, below the progress bar.
    clearComboWord();
    // With squares of 60 the word starts no higher than y = 70 and rises to -30, the upper edge of
    // the top row.
    place.y = std::max(place.y, kWordRise - pSquareSize / 2);
    const Ref<simpletext> word =
        newLabel(pEffects, pItemXML.required("score").required("floatingmessage"), _->t(comboWord(combo)), place);
    const Ref<Group> text = word->pDisplayGroup;
    text->alpha = 0;
    text->setScale(0.2);
    tween(text, {.scale = 1, .alpha = 1, .time = 300ms, .easing = easing::outQuad});
    tween(text, {.y = place.y - kWordRise, .time = 2000ms, .easing = easing::outQuad});
    // The fade starts after 1.5 seconds and takes half a second, so it ends together with the
    // rise.
    tweenAndRemove(*this, text, {.alpha = 0, .time = 500ms, .delay = 1500ms});
    pComboWord = text;
}

void bejeweled::clearComboWord() {
    if (pComboWord) tweenAndRemove(*this, std::exchange(pComboWord, {}), {.alpha = 0, .time = kWordFade});
}

void bejeweled::updateScore(int points) {
    pScore += points;
    pScoreText->changeText(pScore);
    pLevelScore += points;
    if (pMaxScore <= 0) return;
    // The level's points may overshoot the target, since a long run adds several at once; the bar
    // is given no more than the full amount.
    pProgressBar->update(std::min(pLevelScore, pMaxScore), pMaxScore);
    if (pLevelScore >= pMaxScore) nextIteration();
}

void bejeweled::showHint() {
    const auto hint = pInstructions.as<instructions::drag>();
    if (!hint || !pPuzzle) return;
    const std::vector<Move> moves = pPuzzle->hintMoves();
    // Without a move to show, the hint is not started and does not count towards pShowed.
    if (moves.empty()) return;
    const Move& move = rng().pick(moves);
    hint->toFront();
    // The hint is a child of the game's group while centres are measured in the board's, hence the
    // added position.
    hint->changePositions(pBoardGroup->position() + centreOf(move.from), pBoardGroup->position() + centreOf(move.to));
    hint->startAnimation();
    ++pShowed;
}

void bejeweled::showMessage(const std::string& text, Millis duration) {
    clearComboWord();
    // The last message left the banner higher up, so it is put back before it rises again.
    pMessage->pDisplayGroup->y = pMessageY;
    const Ref<Group> message = announce(pMessage, text, kTinyScale, 0);
    message->isVisible = true;
    tween(message, {.scale = 1, .alpha = 1, .time = 500ms, .easing = easing::outElastic});
    tween(message, {.y = pMessageY - kMessageRise,
                    .alpha = 0,
                    .time = duration,
                    .delay = 300ms,
                    .easing = easing::outQuad,
                    .onComplete = [message] { message->isVisible = false; }});
}

void bejeweled::giveCard() {
    // The card starts from a cell near the middle: with 8 rows and columns that is 4, 4, since the
    // halves are cut off. The reveal then takes it to the true centre.
    const Point place = pBoardGroup->position() + centreOf({(pRows + 1) / 2, (pColumns + 1) / 2});
    dealCard(pGameGroup, {.faceScale = 0.5, .scale = kTinyScale, .rotation = 10}, place);
    awardCard();
    pMessage->pDisplayGroup->toFront();
    revealCard({.point = pBoardCentre, .easing = easing::outElastic});
}

void bejeweled::timeOut() {
    // Set first, so that a cascade still running cannot unlock the board through settle().
    pState = State::over;
    deselect();
    closeInput();
    if (pInstructions) pInstructions->hide();
    gSoundManager->stopMusic();
    playSound("gameover");
    if (pVariant.givesCard) {
        gameOver(pScore);
    } else {
        showMessage(_->t("Game Over"), kGameOverMessage);
        // The score is read when the pause ends, not when it starts, so points from a cascade that
        // was still running are included.
        after(kCompletedPause, [this] { dispatchCompleted({.score = pScore}); });
    }
}

}  // namespace frostfin::board
