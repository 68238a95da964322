/*
 * Runs one deal of options at a time, from tap to verdict. deal() ties each face to pick(), which
 * blocks further picks, calls onPick and then gives the verdict at once or after a delay. The deal
 * number links these steps: both clear() and deal() raise it, so a verdict that carries an older
 * number does nothing.
 */
#include "core/booksystem/sceneitems/games/common/optionrow.h"

#include "core/booksystem/sceneitems/games/common/effects.h"

namespace frostfin {
namespace {

constexpr double kPraisedScale = 1.25, kDimmed = 0.4, kShakeWidth = 14;
constexpr int kShakes = 3;
constexpr Millis kShakeTime = 70ms;

}  // namespace

void OptionRow::deal(std::vector<Option> options) {
    clear();
    pOptions = std::move(options);
    pSpent.assign(pOptions.size(), false);
    pPending = false;
    // The first deal gets number 2, as clear() has already raised it to 1. The next clear() makes
    // it 3, and verdicts that carry 2 are then void.
    const int deal = ++pDeal;
    for (std::size_t option = 0; option < pOptions.size(); ++option)
        pGame.onTap(pOptions[option].face, [this, option, deal] { pick(option, deal); });
}

void OptionRow::clear() {
    for (const Option& option : std::exchange(pOptions, {})) option.face->removeSelf();
    pVerdict.cancel();
    ++pDeal;
}

void OptionRow::spread(const std::vector<Option>& options, Point centre, double pitch) {
    // Three options at a pitch of 100 around x 0 stand at -100, 0 and 100; two stand at -50 and
    // 50.
    const double first = centre.x - pitch * (static_cast<double>(options.size()) - 1) / 2;
    for (std::size_t option = 0; option < options.size(); ++option)
        options[option].face->setPosition({first + pitch * static_cast<double>(option), centre.y});
}

void OptionRow::pick(std::size_t option, int deal) {
    if (pPending || pSpent[option]) return;
    // Set before onPick, so that further taps are ignored until the verdict has been given.
    pPending = true;
    if (const auto onPick = pRules.onPick) onPick(option);
    const auto verdict = [this, option, deal] {
        // onPick, or anything else during the delay, may have cleared or dealt again; `option`
        // would then point into another list.
        if (deal != pDeal) return;
        pPending = false;
        const Option& picked = pOptions[option];
        if (picked.isRight) {
            pSpent[option] = true;  // where several are right, each counts once
            if (pRules.showsVerdict) praise(picked);
            // Called last, since the rule may deal anew and so replace the options that `picked`
            // refers to.
            if (const auto onRight = pRules.onRight) onRight(option);
            return;
        }
        if (pRules.showsVerdict) shake(picked);
        if (pRules.wrongOnesStayDim) {
            pSpent[option] = true;
            picked.face->alpha = kDimmed;
        }
        if (const auto onWrong = pRules.onWrong) onWrong(option);
    };
    if (pRules.verdictAfter <= 0ms) return verdict();
    pVerdict = pGame.after(pRules.verdictAfter, verdict);
}

void OptionRow::praise(const Option& option) {
    const Ref<DisplayObject>& face = option.face;
    // The face's own scale is the base, so a face at 0.8 swells to 1.0 and springs back to 0.8.
    const double scale = face->xScale;
    pGame.tween(face, {.scale = scale * kPraisedScale, .time = 150ms, .easing = easing::outQuad});
    pGame.tween(face, {.scale = scale, .time = 400ms, .delay = 150ms, .easing = easing::outElastic});
    starBurst(face->parent(), face->position());
}

void OptionRow::shake(const Option& option) {
    const Ref<DisplayObject>& face = option.face;
    const double x = face->x;
    for (int k = 0; k < kShakes; ++k) {
        // The swings start at 0, 140 and 280 ms, each 70 ms to the left and 70 ms to the right;
        // the way back to x starts at 420 ms.
        const Millis start = kShakeTime * (2 * k);
        pGame.tween(face, {.x = x - kShakeWidth, .time = kShakeTime, .delay = start});
        pGame.tween(face, {.x = x + kShakeWidth, .time = kShakeTime, .delay = start + kShakeTime});
    }
    pGame.tween(face, {.x = x, .time = kShakeTime, .delay = kShakeTime * (2 * kShakes)});
}

}  // namespace frostfin
