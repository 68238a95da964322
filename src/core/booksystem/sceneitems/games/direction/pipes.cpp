/*
 * Keeps a pipe grid and its pictures in step, and walks water through them one cell at a time. A
 * tap turns the piece in pMaze at once and its picture by a tween, then restarts the delay after
 * which startCheck() sends the water off. checkNextCell() asks pMaze for each step and calls
 * itself again when the cell has filled, until a wrong side or the finish ends the run.
 * pCurrentCheckId ties this chain of callbacks to the latest turn: a callback that holds another
 * id does nothing.
 */
#include "core/booksystem/sceneitems/games/direction/pipes.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/wallet/wallet.h"
#include "engine/audio/audio.h"

namespace frostfin::direction {
namespace {

const ItemRegistration<pipes> registration("direction.pipes");

constexpr Millis kTurnTime = 100ms, kFillTime = 150ms, kDrainDelay = 600ms, kDrainTime = 600ms;
constexpr Point kHintPlace{600, 520};

}  // namespace

Ref<Group> pipes::build(const ItemSource& source) {
    beforeBuild(source);
    if (!pCharacter) throw XmlError(pGameModule + " shows the win on its character, and has none");
    pBox = boxOf(pItemXML.required("maze"));
    const XmlNode& cell = pItemXML.required("cell");
    pPitch = {cell.requiredNumber("width"), cell.requiredNumber("height")};
    // paintMaze() needs all of these, so they are asked for here: an incomplete item then throws
    // while it is built and not in the middle of play.
    for (const char* element : {"straight", "curve", "waterstraight", "watercurve", "faucet", "trough"})
        pItemXML.required(element);
    requiredList("puzzles", "puzzle");
    pInstructions = make<instructions::tap>(pGameGroup, kHintPlace);
    return pDisplayGroup;
}

void pipes::nextIteration() {
    beforeNextIteration();
    // Water of the round before may still be on its way, and must not reach this one.
    pCheckTimer.cancel();
    pCurrentCheckId.reset();
    stopWater();
    discard(pMazeRepresentation);
    pPieces.clear();
    pMaze = drawPipes(gridSizeOf(currentPuzzle()), rng());
    pMaze->complicateMaze(rng());
    paintMaze();
    if (const auto hint = pInstructions.as<instructions::tap>()) {
        hint->toFront();
        hint->show();
        hint->startAnimation();
    }
}

void pipes::paintMaze() {
    pMazeRepresentation = make<MazePicture>(pGameGroup, pPitch);
    const GridSize size = pMaze->size();
    for (const Spot spot : size.spots())
        newPicture(pItemXML.required("cell"), pMazeRepresentation)->setPosition(pMazeRepresentation->centreOf(spot));
    pPieces.reserve(size.rows * size.columns);
    for (const Spot spot : size.spots()) {
        const auto& piece = pMaze->pieceAt(spot);
        // The tap's own cell gets no view, so the child cannot turn it, and checkNextCell() finds
        // none there and passes straight on.
        if (!piece || spot == PipeGrid::kTap) continue;
        PieceView& view = pPieces.emplace_back();
        view.pCell = spot;
        view.group = newGroup(pMazeRepresentation);
        view.group->setPosition(pMazeRepresentation->centreOf(spot));
        const bool isStraight = piece->isStraight();
        view.pImage = newPicture(pItemXML.required(isStraight ? "straight" : "curve"), view.group);
        view.pWater = newPicture(pItemXML.required(isStraight ? "waterstraight" : "watercurve"), view.group);
        view.pWater->alpha = 0;
        view.group->rotation = view.pCurrentRotation = piece->rotation();
        onTap(view.group, [this, index = pPieces.size() - 1] { onTapCell(pPieces[index]); });
    }
    pGrifo = newPicture(pItemXML.required("faucet"), pMazeRepresentation);
    pGrifo->setPosition(pMazeRepresentation->centreOf(PipeGrid::kTap));
    pTrough = newPicture(pItemXML.required("trough"), pMazeRepresentation);
    pTrough->setPosition(pMazeRepresentation->centreOf(pMaze->path().back().neighbour(Side::east)));
    pMazeRepresentation->fitInto(pBox);
    pGrifo->toFront();
}

void pipes::onTapCell(PieceView& piece) {
    pMaze->turn(piece.pCell);
    // The angle is not wrapped at 360: from 270 it goes to 360, so the picture turns onward and
    // not back to 0. Tweening to this stored angle, whatever the picture shows just then, keeps
    // quick taps on whole quarter turns.
    piece.pCurrentRotation += 90;
    cancelTweens(piece.group);
    tween(piece.group, {.rotation = piece.pCurrentRotation, .time = kTurnTime});
    playSound("flipcard");
    // The new id voids water already on its way, and the cancel below drops a check still waiting.
    // Several quick taps thus lead to one check, 750 ms after the last.
    const int id = rng().between(1, 1000000);
    pCurrentCheckId = id;
    pCheckTimer.cancel();
    pCheckTimer = after(kCheckDelay, [this, id] { startCheck(id); });
}

void pipes::startCheck(int id) {
    destroyInstructions();
    stopWater();
    pWaterChannel = playSound("water", {.loops = kForever});
    checkNextCell(PipeGrid::kTap, PipeGrid::kPour, id);
}

void pipes::checkNextCell(Spot cell, Side in, int id) {
    if (pCurrentCheckId != id) return;  // a newer turn has begun, or the round is over
    const WaterStep step = pMaze->waterStep(cell, in);
    if (step.kind == WaterStep::Kind::wrongWay) return wrongWay();
    const auto goOn = [this, step, id] {
        if (step.kind == WaterStep::Kind::finish) {
            // Filling the last piece takes 150 ms, in which another tap may have changed the id.
            // The other branch needs no test, as checkNextCell() begins with it.
            if (pCurrentCheckId == id) onFinishGame();
        } else {
            checkNextCell(step.next, step.in, id);
        }
    };
    const auto view = std::ranges::find(pPieces, cell, &PieceView::pCell);
    if (view == pPieces.end()) return goOn();  // the tap pours straight on
    const Ref<Image> water = view->pWater;
    // The drain of an earlier run ends 1200 ms after its fill began, so it can outlast the 750 ms
    // before a new check and would empty this piece again. The two new tweens do not overlap: full
    // at 150 ms, draining from 600 ms.
    cancelTweens(water);
    tween(water, {.alpha = 1, .time = kFillTime, .onComplete = goOn});
    tween(water, {.alpha = 0, .time = kDrainTime, .delay = kDrainDelay});
}

void pipes::wrongWay() {
    stopWater();
    react("wrong");
}

void pipes::onFinishGame() {
    // Once a round: the water that any later turn would send is void.
    pCurrentCheckId.reset();
    pCheckTimer.cancel();
    stopWater();
    goodAnswer();
    starBurst(pGameGroup, pCharacter->position());
    gWallet->addCoins(kCoinsPerWin, pCharacter->localToContent({}), {.oneIconPerCoin = true});
}

void pipes::stopWater() {
    if (pWaterChannel > 0) audio().stop(pWaterChannel);
    // Zero means that nothing plays, which is also what playSound() returns for an undeclared id;
    // a second call then does nothing.
    pWaterChannel = 0;
}

}  // namespace frostfin::direction
