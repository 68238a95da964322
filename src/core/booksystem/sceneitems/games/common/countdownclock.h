// The clock of the timed book games: minutes and seconds on a board, a pulse and a beep for each of the last ten
// seconds, and the time-out. It ticks through the game, so it ends with the play, and only while input is open, so
// that a locked game loses no time.
#pragma once

#include "core/booksystem/sceneitems/simpletext.h"
#include "engine/display/image.h"

namespace frostfin {

class gameabstract;

class CountdownClock {
public:
    static constexpr int kWarning = 10;  // the last seconds, which pulse and beep ("beep")

    /// From a `time` element: its `timebg` picture from the game's folder at the element's @left, @top and edge
    /// attributes, in `parent`, and the `text` style on it, moved by the style's own @left and @top.
    CountdownClock(gameabstract& game, const Ref<Group>& parent, const XmlNode& time);
    CountdownClock(const CountdownClock&) = delete;

    /// Runs from `seconds`, ending any run under way. The text changes at the first tick.
    void start(int seconds, std::function<void()> onTimeOut);
    void stop() { pTicking.cancel(); }
    int secondsLeft() const { return pSeconds; }
    bool isRunning() const { return pTicking.isActive(); }

    /// 75 seconds read "1:15", 9 read "0:09".
    static std::string timeToString(int seconds);

private:
    void tick();

    gameabstract& pGame;
    Ref<Image> pBoard;
    Ref<simpletext> pText;
    int pSeconds = 0;
    std::function<void()> pOnTimeOut;
    Handle pTicking;
};

}  // namespace frostfin
