// What must hold whatever a callback removes. Most faults here show only under the sanitizers.
#include "engine/audio/audio.h"
#include "engine/data/network.h"
#include "engine/display/shapes.h"
#include "engine/enginetest.h"
#include "engine/input/input.h"
#include "support/silentmp3.h"

namespace frostfin {
namespace {

// Pieces are laid around this point, so a tap here reaches them.
constexpr Point kSpot{200, 200};

class Lifetimes : public EngineTest {
protected:
    // The sound has to exist before sources() plays it; at 200ms it ends well within provoke().
    Lifetimes() : EngineTest("") { folder.write("resource/beep.mp3", silentMp3(200ms)); }

    /// Ties the callback to one source of events after another. Each fires in the course of provoke().
    using Source = std::function<void(const Ref<DisplayObject>&, const Owner::Callback&)>;
    static std::map<std::string, Source> sources() {
        using Object = const Ref<DisplayObject>&;
        using Call = const Owner::Callback&;
        // Touch and tap handlers return false through the comma, after the callback has run. Each
        // closure copies the callback, because the reference would dangle once the attaching call
        // is over.
        return {
            {"touch", [](Object o, Call call) { o->onTouch([call](const Touch&) { return call(), false; }); }},
            {"tap", [](Object o, Call call) { o->onTap([call](const Tap&) { return call(), false; }); }},
            {"global", [](Object o, Call call) { o->listen(input().tilts, [call](const Tilt&) { call(); }); }},
            {"timer", [](Object o, Call call) { o->every(100ms, call); }},
            {"frame", [](Object o, Call call) { o->everyFrame(call); }},
            {"tween start", [](Object o, Call call) { o->animate({.alpha = 0.5, .onStart = call}); }},
            {"tween repeat", [](Object o, Call call) { o->animate({.iterations = kForever, .onRepeat = call}); }},
            {"tween end", [](Object o, Call call) { o->animate({.alpha = 0.5, .onComplete = call}); }},
            {"sound",
             [](Object o, Call call) { audio().play(loadSound("beep.mp3"), {}, *o, [call](auto&) { call(); }); }},
            {"reply", [](Object o, Call call) { network().get("http://localhost/", *o, [call](auto&) { call(); }); }},
        };
    }

    // Two seconds outlast the 100ms timer, the sound and the half-second tweens, so even callbacks
    // that wait for an end get their turn.
    void provoke() {
        tap(kSpot);
        tilt(0.5, 0);
        run(2s);
    }

    static Ref<Shape> newPiece() { return newRect(newGroup(), Rect::around(kSpot, {100, 100})); }
};

TEST_F(Lifetimes, AnObjectCanGoWithItsGroupInsideAnyOfItsOwnCallbacks) {
    for (const auto& [name, attach] : sources()) {
        SCOPED_TRACE(name);
        int calls = 0;
        // Just a weak pointer is kept here; the piece lives on through its group until the
        // callback removes that.
        const std::weak_ptr<Shape> watched = newPiece().shared();
        // The closure takes a plain pointer, as a Ref in it would itself keep the piece alive.
        attach(Ref(watched.lock()), [&calls, piece = watched.lock().get()] {
            piece->parent()->removeSelf();
            piece->removeSelf();
            // Work given to an object already removed must be dropped: were this timer or the
            // tween below to run, calls would pass 1.
            piece->after(0ms, [&] { ++calls; });
            piece->animate({.x = 1, .onComplete = [&] { ++calls; }});
            ++calls;
        });
        provoke();
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(watched.expired());
    }
}

TEST_F(Lifetimes, NothingThatWasPendingRunsAfterItsOwnerAndAllOfItIsFreed) {
    auto piece = newPiece();
    const std::weak_ptr<Shape> watched = piece.shared();
    // Each callback holds the piece that holds the callback, a cycle that discarding must break
    // before watched can expire.
    for (const auto& [name, attach] : sources()) attach(piece, [name, piece] { ADD_FAILURE() << name; });
    discard(piece);
    provoke();
    EXPECT_TRUE(watched.expired());
}

TEST_F(Lifetimes, AnOwnerCanBeDestroyedInsideItsOwnCallback) {
    auto game = std::make_unique<Owner>();
    const auto piece = newPiece();
    const auto fail = [] { ADD_FAILURE() << "ran after its owner"; };
    game->after(100ms, [&] { game.reset(); });
    game->after(100ms, fail);
    game->tween(piece, {.rotation = 30, .time = 100ms, .onComplete = fail});
    run(1s);
    // At 30 frames a second 100ms are three frames: two turned the piece by 10 degrees each, and
    // in the third the owner was gone before the tween moved.
    EXPECT_NEAR(piece->rotation, 20, 1e-9);
}

TEST_F(Lifetimes, TheEnginesEndFreesObjectsThatTheirOwnCallbacksHold) {
    std::weak_ptr<Shape> watched;
    {
        const auto piece = newPiece();
        watched = piece.shared();
        // Input focus is one more holder of the piece, beside the handlers' own Refs, when the
        // engine ends.
        piece->onTouch([piece](const Touch& touch) { return input().setFocus(piece, touch), true; });
        press(kSpot);
        for (const auto& [name, attach] : sources()) attach(piece, [piece] {});
    }
    endEngine();
    EXPECT_TRUE(watched.expired());
}

}  // namespace
}  // namespace frostfin
