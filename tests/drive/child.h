// A child with a headless tablet: it launches the real app, touches it through real hit testing, and looks at it.
// Whatever goes wrong, in the app or against an expectation, ends the run with a Failure.
#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "core/app.h"
#include "core/booksystem/sceneitems/games/gameabstract.h"
#include "engine/base/random.h"
#include "platform/headless/headless.h"
#include "support/hand.h"
#include "support/temporaryfolder.h"

namespace frostfin {

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriveOptions {
    std::string language = "en";
    platform::PixelSize size{1280, 800};
    std::uint64_t seed = 1;
    std::filesystem::path documents, resources;  // no documents: a fresh temporary folder
    bool realNetwork = false;                    // requests go out, instead of failing as offline
};

struct Tablet {
    explicit Tablet(const DriveOptions& options);

    TemporaryFolder folder;
    platform::Headless headless;
};

class Child : private Tablet, public Hand {
public:
    explicit Child(const DriveOptions& options);

    /// The middle of what is seen of an object, in content coordinates.
    static Point centreOf(const Ref<DisplayObject>& object) { return object->contentBounds().centre(); }

    // These fail when the point lies off the screen.
    void tap(Point point);
    void drag(Point from, Point to, Millis time = kDragTime);
    void tap(const Ref<DisplayObject>& object) { tap(centreOf(object)); }
    void drag(const Ref<DisplayObject>& from, const Ref<DisplayObject>& to, Millis time = kDragTime) {
        drag(centreOf(from), centreOf(to), time);
    }
    /// An item of the newest layer that has it, once it is shown and has come to rest.
    void tapItem(const std::string& id);
    void tapBackButton();

    void expect(bool condition, const std::string& what) const;
    void waitFor(const std::function<bool()>& condition, const std::string& what, Millis limit = 30s);
    /// Until the scene is the current one and its transition is over.
    void waitForScene(const std::string& name, Millis limit = 30s);
    void waitForOverlay(const std::string& name, Millis limit = 30s);
    /// Until the book game takes input, or is over.
    void waitForTurn();
    /// Fails unless the book game judges the move wrong.
    void makeMistake(const std::function<void()>& move);

    /// The book game on the page or, without one, the current scene.
    template <class T>
    T& game() const {
        T* found = bookGame() ? dynamic_cast<T*>(bookGame()) : dynamic_cast<T*>(scenes().current());
        expect(found, "the game is on screen");
        return *found;
    }
    gameabstract* bookGame() const;
    platform::HeadlessWindow& window() { return headless.window; }
    /// The chest or the game-over popup has opened.
    bool isGameOver() const;

    /// An autoplayer calls this when the screen shows the game at its most typical. The gallery takes its picture.
    void midPlay();
    void screenshot(const std::filesystem::path& file);
    /// The child's own whims, apart from the app's random source.
    Random whim;

    std::function<void()> onMidPlay;
    /// For a test that provokes faults: they come here and no longer end the run.
    std::function<void(const Fault&)> onFault;
    /// Runs one frame. The benchmark puts a timed one in its place.
    std::function<void()> frame;

private:
    void nextFrame();

    std::vector<std::string> pFaults;
    std::unique_ptr<App> pApp;
};

}  // namespace frostfin
