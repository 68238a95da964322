/*
 * Deals a set of buttons over shuffled positions and passes their taps on to the game. The
 * OptionRow judges a tap and answers with an index, which is looked up in pButtons, so both must
 * be filled in the same order. A right tap runs through markFound() to onSolution(), a wrong one
 * goes straight to onMistake(). The game calls buildButtons() once, then showStatement() and
 * dealButtons() for its rounds.
 */
#include "core/booksystem/sceneitems/games/language/buttonsgame.h"

#include "core/booksystem/sceneitems/games/common/effects.h"
#include "core/booksystem/sceneitems/games/common/label.h"
#include "core/booksystem/sceneitems/games/common/layout.h"
#include "core/libs/instructions/tap.h"
#include "core/libs/tablehelper.h"

namespace frostfin::language {
namespace {

constexpr double kMarkInset = 18;
constexpr Millis kPopEach = 60ms;

}  // namespace

// The three callbacks set here replace any that the game put in its rules; its other rules stand.
// They call virtual methods, which is sound because they run on taps and not during construction.
buttonsgame::buttonsgame(std::string gameModule, OptionRow::Rules rules)
    : gameabstract(std::move(gameModule)), pRow(*this, [&] {
          rules.onPick = [this](std::size_t option) {
              playSound("tap");
              onPicked(option);
          };
          rules.onRight = [this](std::size_t option) { markFound(pButtons[option]); };
          rules.onWrong = [this](std::size_t option) { onMistake(pButtons[option]); };
          return std::move(rules);
      }()) {}

void buttonsgame::buildButtons(const ItemSource& source, const std::string& positions) {
    beforeBuild(source);
    pPositions = positionsOf(pItemXML.required(positions));
    if (pPositions.size() < 2) throw XmlError(pGameModule + " needs two positions or more");
    const XmlNode option = pItemXML.required("option");
    option.required("image");
    option.required("textstyle");
    pItemXML.required("statement");
    pItemXML.required("foundmark");
    if (option.attribute("colors")) pColors = colorsOf(option);
    // Until the child first finds one, a hand shows where a solution is.
    pInstructions = make<instructions::tap>(pGameGroup);
}

void buttonsgame::showStatement(const std::string& text, std::optional<Color> color) {
    if (pStatement) pStatement->pDisplayGroup->removeSelf();
    const XmlNode style = pItemXML.required("statement");
    pStatement = newLabel(pGameGroup, style, text, style.position(), color);
}

void buttonsgame::clearRound() {
    pRow.clear();
    pButtons.clear();
}

void buttonsgame::dealButtons(const std::vector<Shown>& shown) {
    clearRound();
    const std::vector<Point> positions = unsortTable(pPositions);
    std::vector<OptionRow::Option> options;
    // Stops at the shorter list. Options beyond the number of positions are not dealt, so a game
    // must keep its solutions among the first ones.
    for (std::size_t i = 0; i < shown.size() && i < positions.size(); ++i) {
        const Ref<Group> face = newButton(shown[i], positions[i]);
        face->setScale(kTinyScale);
        // The buttons appear one after another: the first at once, the third after 2 × 60 = 120
        // ms.
        after(kPopEach * static_cast<int>(i), [this, face] { popIn(*this, face); });
        options.push_back({face, shown[i].isSolution});
    }
    pRow.deal(std::move(options));
    pointAtSolution();
}

void buttonsgame::pointAtSolution() {
    if (!pInstructions) return;
    const auto solution = std::ranges::find_if(pButtons, &Button::pIsSolution);
    // A round without a solution gets no hint.
    if (solution == pButtons.end()) return;
    const Rect face = solution->face->localBounds().value_or(Rect{});
    // The shares scale with the button: on a face of 200 by 100 the default hint lies 8 to the
    // right of its middle and 15 above it. A face without bounds gets the hint at its middle.
    pInstructions->setPosition(solution->face->position() + Point{pHintAt.x * face.width(), pHintAt.y * face.height()});
    pInstructions->toFront();
    pInstructions->startAnimation();
}

Ref<Group> buttonsgame::newButton(const Shown& shown, Point position) {
    const XmlNode option = pItemXML.required("option");
    const Ref<Group> face = newGroup(pGameGroup);
    face->setPosition(position);
    newPicture(option.required("image"), face)->setPosition({});
    const Ref<simpletext> label = newLabel(face, option.required("textstyle"), shown.text, {}, randomColor());
    // Only the label is mirrored, so the button's picture keeps its direction.
    label->pDisplayGroup->xScale = shown.mirroredX ? -1 : 1;
    label->pDisplayGroup->yScale = shown.mirroredY ? -1 : 1;
    pButtons.push_back({face, label, shown.isSolution});
    return face;
}

std::optional<Color> buttonsgame::randomColor() const {
    if (pColors.empty()) return {};
    return rng().pick(pColors);
}

bool buttonsgame::isAllFound() const {
    // Also true when there are no buttons or none is a solution.
    return std::ranges::all_of(pButtons, [](const Button& button) { return !button.pIsSolution || button.pFound; });
}

void buttonsgame::markFound(Button& button) {
    // Set before onSolution() is called, so that isAllFound() already counts this button there.
    button.pFound = true;
    const XmlNode mark = pItemXML.required("foundmark");
    const XmlNode image = pItemXML.required("option").required("image");
    const Size size{image.requiredNumber("width"), image.requiredNumber("height")};
    const Ref<Image> badge = newPicture(mark, button.face);
    // The top right corner, moved inwards: a picture of 200 by 100 puts the badge at 82, -32. The
    // size comes from the item and not from the face, so a label wider than the picture does not
    // shift the badge.
    badge->setPosition({size.width / 2 - kMarkInset, -size.height / 2 + kMarkInset});
    popIn(*this, badge);
    destroyInstructions();
    onSolution(button);
}

}  // namespace frostfin::language
