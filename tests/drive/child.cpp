/*
 * Runs the app frame by frame and acts on it with a hand. The hand is given nextFrame, so its
 * frames pass through the replaceable `frame` and then the check for faults. The waits poll a
 * condition up to a limit and throw a Failure that says what was missing; the taps on items and on
 * the back button first wait until there is something to hit.
 */
#include "drive/child.h"

#include "core/booksystem/scenelayer.h"
#include "core/globals.h"
#include "core/libs/backbutton.h"
#include "engine/display/screen.h"
#include "engine/render/renderer.h"

namespace frostfin {
namespace {

// A documents folder named in the options replaces the temporary one, so that saves can outlast
// this child and be found by the next.
platform::Files::Roots rootsFor(const DriveOptions& options, const TemporaryFolder& folder) {
    platform::Files::Roots roots = folder.roots(options.resources);
    if (!options.documents.empty()) roots.documents = options.documents;
    return roots;
}

}  // namespace

// As a base of Child, the tablet is complete, language included, before the app is created on it.
Tablet::Tablet(const DriveOptions& options) : headless(options.size, rootsFor(options, folder)) {
    headless.device.uiLanguage = headless.device.localeLanguage = options.language;
    if (options.realNetwork) headless.http.useRealNetwork();
}

// The complement gives the child's choices another seed than the app's, while both still follow
// from the one option.
Child::Child(const DriveOptions& options)
    : Tablet(options), Hand(headless, [this] { nextFrame(); }), whim(~options.seed), frame([] { engine().step(); }) {
    App::Settings settings{.seed = options.seed, .onFault = [this](const Fault& fault) {
                               // The member is looked up when a fault occurs, so a handler set
                               // after construction is used too. Without one the fault is only
                               // noted here, and nextFrame throws once the frame is over.
                               onFault ? onFault(fault) : pFaults.push_back(fault.message);
                           }};
    pApp = std::make_unique<App>(headless.platform(), std::move(settings));
}

void Child::nextFrame() {
    frame();
    // Reports the first fault, as later ones may follow from it. The list is not emptied, so any
    // further frame fails as well.
    if (!pFaults.empty()) throw Failure(pFaults.front());
}

void Child::expect(bool condition, const std::string& what) const {
    if (!condition) throw Failure("expected: " + what);
}

void Child::tap(Point point) {
    expect(screen().area().contains(point), fmt::format("({:.0f}, {:.0f}) is on the screen", point.x, point.y));
    Hand::tap(point);
}

void Child::drag(Point from, Point to, Millis time) {
    expect(screen().area().contains(from) && screen().area().contains(to), "a drag stays on the screen");
    Hand::drag(from, to, time);
}

void Child::tapItem(const std::string& id) {
    constexpr double kResting = 2;  // units a frame
    constexpr int kRestingFrames = 5;
    Point place;
    int still = 0;
    waitFor(
        [&] {
            const auto item = scenelayer::findLiveItem(id);
            if (!item || !item->pDisplayGroup || !item->pDisplayGroup->isShown() || scenes().isChanging()) return false;
            const Point before = std::exchange(place, centreOf(item->pDisplayGroup));
            // Counts frames in a row with less than 2 units of movement, on the screen: steps of
            // 1, 1 and 3 units give 1, 2 and then 0 again. The tap waits for five, so that it does
            // not land where a moving item has just been.
            still = distance(before, place) < kResting && screen().area().contains(place) ? still + 1 : 0;
            return still >= kRestingFrames;
        },
        "the item " + id);
    tap(place);
}

void Child::tapBackButton() {
    waitFor([] { return gBackButton->pDisplayGroup->isShown() && !scenes().isChanging(); }, "the back button");
    tap(gBackButton->pDisplayGroup);
}

void Child::waitFor(const std::function<bool()>& condition, const std::string& what, Millis limit) {
    if (!runUntil(condition, limit))
        throw Failure(fmt::format("waited in vain for {}, on {}", what, scenes().currentName().value_or("no scene")));
}

void Child::waitForScene(const std::string& name, Millis limit) {
    waitFor([&] { return scenes().currentName() == name && !scenes().isChanging(); }, name, limit);
}

void Child::waitForOverlay(const std::string& name, Millis limit) {
    waitFor([&] { return scenes().overlayName() == name && !scenes().isChanging(); }, name, limit);
}

void Child::waitForTurn() {
    // A game that is over ends the wait as well, and is asked about first, so that the game itself
    // is not looked for then.
    waitFor([this] { return isGameOver() || !game<gameabstract>().pGameFinished; }, "the child's turn");
}

void Child::makeMistake(const std::function<void()>& move) {
    // Shared with the listener, so the flag still exists if the wait throws and the listener is
    // not cancelled here.
    const auto judged = std::make_shared<bool>(false);
    const Handle listener =
        game<gameabstract>().pDisplayGroup->addEventListener("gameKO", [judged](const Event&) { *judged = true; });
    // The listener is in place before the move, which may be judged at once.
    move();
    waitFor([&] { return *judged; }, "a wrong move to be judged wrong", 10s);
    listener.cancel();
}

gameabstract* Child::bookGame() const {
    for (const scenelayer* layer : scenelayer::live())
        for (const auto& item : layer->items())
            if (const auto game = item.as<gameabstract>(); game && !game->lifetime().hasEnded()) return &*game;
    return nullptr;
}

bool Child::isGameOver() const {
    const auto overlay = scenes().overlayName();
    return overlay == "scenes.gamecompleted" || overlay == "scenes.gameoverpopup";
}

void Child::midPlay() {
    // The hook is taken out before it runs, so it runs once, even if it leads back here.
    if (const auto hook = std::exchange(onMidPlay, {})) hook();
}

void Child::screenshot(const std::filesystem::path& file) {
    expect(engine().renderer().screenshot(file), file.string() + " can be written");
    // Taking the picture does not go through nextFrame, so faults that arise in it are checked for
    // here.
    if (!pFaults.empty()) throw Failure(pFaults.front());
}

}  // namespace frostfin
