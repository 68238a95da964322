/*
 * Deals four random digits, shows them as words and runs the caller's action once they have been
 * tapped in order. Opening the gate stores the action and deals a new challenge, and each tap is
 * compared at once with the stored solution. pActive decides whether taps count: it is off while
 * the gate is hidden and during the pause after a wrong digit or the last right one. Both pauses
 * use the same timer, so hiding the gate calls off whichever is running.
 */
#include "scenes/parentalgate.h"

#include "core/booksystem/libs/localize.h"
#include "core/config.h"
#include "core/libs/canvas.h"
#include "core/libs/pressandspring.h"
#include "core/libs/whentapped.h"
#include "engine/base/random.h"
#include "engine/display/shapes.h"

namespace frostfin {
namespace {

constexpr std::array kDigitWords{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
constexpr int kHighestDigit = kDigitWords.size();
constexpr Color kNormalColor{14 / 255.0, 57 / 255.0, 71 / 255.0}, kWrongColor{157 / 255.0, 33 / 255.0, 8 / 255.0};
constexpr Size kBackdrop{1334, 960};
constexpr double kBackdropAlpha = 0.8, kSlotShift = 10;
constexpr Millis kRetryDelay = 500ms, kClosingDelay = 1000ms;

}  // namespace

std::unique_ptr<parentalgate> parentalgate::makeIn(const Ref<Group>& parent) {
    // The constructor translates the digit words once and keeps them, so the language has to be
    // set before it runs.
    _->setLanguage(gConfig->getLanguage());
    try {
        if (const auto document = xmlparser::loadFile("resource/parentalgate/parentalgate.xml"))
            return std::make_unique<parentalgate>(document->required("scene"), parent);
    } catch (const XmlError& error) {
        reportFault(Fault::Kind::corruptFile, fmt::format("The parental gate: {}", error.what()));
    }
    writeLog("[Login Scene] - Error: Login XML file doesn't exist");
    return nullptr;
}

// The initialisers use pSceneLayer, so it must stay declared ahead of pDisplayGroup and
// pTextNumbers in the class.
parentalgate::parentalgate(const XmlNode& scene, const Ref<Group>& parent)
    : pDisplayGroup(pSceneLayer.buildNested(scene.required("layer"), parent, "resource/parentalgate/")),
      pTextNumbers(pSceneLayer.item<simpletext>("textnumbers")) {
    pSceneLayer.pSceneId = scene.attribute("id").value_or("");
    pDisplayGroup->isVisible = false;
    const auto backdrop =
        newRect(pDisplayGroup, Rect::around(kCanvasCentre, kBackdrop), kBlack.withAlpha(kBackdropAlpha));
    backdrop->swallowInput();
    // The backdrop is created after the panel's own items and would cover them if it were not sent
    // behind.
    backdrop->toBack();

    for (std::size_t slot = 0; slot < kLength; ++slot) {
        pNumbers[slot] = pSceneLayer.item<simpletext>(fmt::format("number{}", slot + 1));
        pNumbers[slot]->pDisplayGroup->x += kSlotShift;
    }
    // There is no zero: digits run from 1 to 9, and digit 3 finds its word at index 2.
    for (int digit = 1; digit <= kHighestDigit; ++digit) {
        pStringNumbers.push_back(_->t(kDigitWords[digit - 1]));
        whenTapped(pSceneLayer.object(fmt::format("button{}", digit)), [this, digit] { onTapButton(digit); });
    }
    whenTapped(pSceneLayer.object("closebutton"), [this] { hide(); });
}

void parentalgate::show(Callback action) {
    pListener = std::move(action);
    reset();
    pDisplayGroup->isVisible = true;
}

void parentalgate::hide() {
    // A retry still pending would otherwise make the hidden gate active again, and a pending close
    // would shut a gate that had just been reopened.
    pTimer.cancel();
    pDisplayGroup->isVisible = pActive = false;
}

void parentalgate::reset() {
    std::string challenge;
    for (int& digit : pSolution) {
        // Each digit is drawn on its own, so the same one may come up more than once.
        digit = rng().between(1, kHighestDigit);
        challenge += (challenge.empty() ? "" : ", ") + pStringNumbers[digit - 1];
    }
    pTextNumbers->changeText(challenge);
    for (const auto& slot : pNumbers) slot->changeText();
    paintSlots(kNormalColor);
    pCurrentNumber = 0;
    pActive = true;
}

void parentalgate::onTapButton(int digit) {
    if (!pActive) return writeLog("returning");
    pNumbers[pCurrentNumber]->changeText(digit);
    // One wrong digit costs the whole challenge. If the solution is 4, 7, 1, 2 and the taps are 4
    // and 5, all slots change colour and new digits are dealt half a second later.
    if (digit != pSolution[pCurrentNumber]) {
        pActive = false;
        paintSlots(kWrongColor);
        pTimer = after(kRetryDelay, [this] { reset(); });
        return;
    }

    playTapSound();
    if (++pCurrentNumber < kLength) return;
    // After the fourth right digit pCurrentNumber is 4, one past the last slot, so taps have to be
    // off until reset() sets it back to 0.
    pActive = false;
    pTimer = after(kClosingDelay, [this] { hide(); });
    pListener();
}

void parentalgate::paintSlots(Color color) {
    for (const auto& slot : pNumbers) slot->setTextColor(color);
}

}  // namespace frostfin
