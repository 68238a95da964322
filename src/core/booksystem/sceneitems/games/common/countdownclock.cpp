/*
 * Counts whole seconds down on a repeating timer of the game and shows them as text. start()
 * replaces any earlier run, and each tick() lowers the count, redraws it and, near the end, pulses
 * and beeps. At zero the clock stops itself and then calls the time-out.
 */
#include "core/booksystem/sceneitems/games/common/countdownclock.h"

#include "core/booksystem/itembuilder.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "core/libs/canvas.h"

namespace frostfin {
namespace {

constexpr Millis kSecond = 1000ms, kPulse = 1000ms;
constexpr double kPulseFrom = 0.1;

}  // namespace

CountdownClock::CountdownClock(gameabstract& game, const Ref<Group>& parent, const XmlNode& time) : pGame(game) {
    pBoard = game.newPicture(time.required("timebg"), parent);
    pBoard->setPosition(time.position());
    applyDeviceMargins(pBoard, time);

    const XmlNode& style = time.required("text");
    pText = newItem<simpletext>(parent, style);
    pText->pDisplayGroup->setPosition(pBoard->position() + style.position());
}

void CountdownClock::start(int seconds, std::function<void()> onTimeOut) {
    pSeconds = seconds;
    pOnTimeOut = std::move(onTimeOut);
    pTicking.cancel();
    pTicking = pGame.every(kSecond, [this] { tick(); });
}

void CountdownClock::tick() {
    // A tick that falls while input is closed is dropped, not made up later.
    if (!pGame.isInputOpen()) return;
    pSeconds = std::max(0, pSeconds - 1);
    pText->changeText(timeToString(pSeconds));
    // Tested after the count has dropped: from 12, the first tick shows 0:11 quietly and the
    // second, 0:10, is the first to pulse. 0:00 pulses as well.
    if (pSeconds <= kWarning) {
        const Ref<Group> text = pText->pDisplayGroup;
        text->setScale(kPulseFrom);
        pGame.tween(text, {.scale = 1, .time = kPulse, .easing = easing::outElastic});
        pGame.playSound("beep");
    }
    if (pSeconds > 0) return;
    // Stopping comes first so that the time-out may call start() again; stopping afterwards would
    // cancel that new run. The callback is copied because start() replaces the stored one.
    stop();
    if (const auto onTimeOut = pOnTimeOut) onTimeOut();
}

std::string CountdownClock::timeToString(int seconds) {
    return fmt::format("{}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace frostfin
