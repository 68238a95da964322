/*
 * Runs a maze round by round, with four arrow buttons that move a walker one cell at a time. Each
 * round makes a new picture, has the derived game create and paint the maze and place the figures,
 * and then fits the whole into its box. A press that is let go leads through canStep() to step()
 * or refuse(), and pAnimating shuts out further presses until the movement has been shown. The end
 * of a round is judged by the walker's spot, not by where its picture stands.
 */
#include "core/booksystem/sceneitems/games/direction/arrowmaze.h"

#include "engine/input/input.h"

namespace frostfin::direction {
namespace {

constexpr std::array kButtonIds{"upbutton", "downbutton", "leftbutton", "rightbutton"};  // in the order of kSides
constexpr double kPressedScale = 0.6;
constexpr Millis kStepTime = 300ms, kBumpTime = 100ms;

}  // namespace

void arrowmaze::buildControls() {
    pBox = boxOf(pItemXML.required("maze"));
    requiredList("puzzles", "puzzle");

    const XmlNode buttons = pItemXML.required("buttons");
    pButtons.buildNested(buttons, pGameGroup, pResourcePath, pBasePath)->setPosition(buttons.position());
    for (const Side side : kSides)
        onTouch(button(side), [this, side](const Touch& touch) {
            if (!pAnimating) tryToMoveCharacter(touch, side);
            return true;
        });
}

Ref<Group> arrowmaze::button(Side side) const {
    // Relies on the values of Side counting from 0 in the order of kButtonIds.
    return pButtons.object(kButtonIds[static_cast<int>(side)]);
}

void arrowmaze::nextIteration() {
    beforeNextIteration();
    discard(pMazeRepresentation);
    // The derived class must have set pPitch by now, and the picture must exist before
    // paintMaze(), since paint() puts its images into it.
    pMazeRepresentation = make<MazePicture>(pGameGroup, pPitch);
    pMaze = createMaze(gridSizeOf(currentPuzzle()));
    paintMaze();
    createCharacters();
    pMazeRepresentation->fitInto(pBox);
    pAnimating = false;
}

Ref<Image> arrowmaze::paint(const XmlNode& element, Spot spot) {
    const Ref<Image> picture = newPicture(element, pMazeRepresentation);
    picture->setPosition(pMazeRepresentation->centreOf(spot));
    return picture;
}

void arrowmaze::tryToMoveCharacter(const Touch& touch, Side side) {
    if (touch.began()) {
        input().setFocus(touch.target, touch);
        touch.target->setScale(kPressedScale);
    } else if (touch.released() && touch.focused) {  // it came down on the button while the walker stood
        input().releaseFocus(touch);
        touch.target->setScale(1);
        // Set before either answer. An override of refuse() must see that it is cleared again, as
        // bump() does when the walker is back, or the buttons stay dead until the next round.
        pAnimating = true;
        canStep(side) ? step(side) : refuse(side);
    }
}

void arrowmaze::step(Side side) {
    // The spot changes at once while the picture follows over 300 ms, so checkResult() already
    // judges the new cell.
    walker().spot = walker().spot.neighbour(side);
    moveWalker(pMazeRepresentation->centreOf(walker().spot),
               {.time = kStepTime, .easing = easing::outQuad, .onComplete = [this] { pAnimating = false; }});
    checkResult();
}

void arrowmaze::bump(Side side, double share) {
    // With a share of 0.3 and a neighbour 100 away, the walker goes 30 out and 30 back. Its spot
    // stays the same, so home is still the right place for it.
    const Point home = walker().object->position();
    const Point way = pMazeRepresentation->centreOf(walker().spot.neighbour(side)) - home;
    const auto goBack = [this, home] {
        moveWalker(home, {.time = kBumpTime, .onComplete = [this] { pAnimating = false; }});
    };
    moveWalker(home + way * share, {.time = kBumpTime, .onComplete = goBack});
}

void arrowmaze::moveWalker(Point to, TweenTo how) {
    how.x = to.x;
    how.y = to.y;
    tween(walker().object, std::move(how));
}

void arrowmaze::checkResult() {
    if (walker().spot == pMaze->exit()) {
        goodAnswer();
        celebrate();
    } else {
        playSound("gameok");
        dispatch(Event("gameOK"));
    }
}

}  // namespace frostfin::direction
