/*
 * Pushes made-up SDL events into the queue and checks what the window translates them into when it
 * is polled. The helpers build one kind of event each, and the fixture's own poll keeps the kind
 * of result that a test asks for. Nothing is translated until a poll, so a test can queue several
 * events and see how they act together. The window is opened with SDL's offscreen driver, so no
 * display is needed.
 */
#include "platform/desktop/desktopwindow.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include "support/scopedvariable.h"

namespace frostfin::platform {
namespace {

using testing::ElementsAre;

struct DesktopWindowTest : testing::Test {
    // Takes out whatever opening the window left in the queue, so that it does not turn up in a
    // test's results.
    DesktopWindowTest() { window.poll(); }

    static void send(SDL_Event event) { SDL_PushEvent(&event); }
    static void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        send({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    static void hover(int x, int y) { send({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    // SDL gives touch positions as fractions of the window: 0.5 and 0.25 of 400 by 200 come out as
    // 200 and 50.
    static void finger(Uint32 type, SDL_FingerID id) {
        send({.tfinger = {.type = type, .touchId = 1, .fingerId = id, .x = 0.5, .y = 0.25}});
    }
    static void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        send({.key = {.type = type, .repeat = repeat, .keysym = {.sym = code}}});
    }
    static void change(Uint8 what) { send({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    // Polls the window once per frame and gathers the wanted kind in order, dropping the others.
    // Readings that come with time rather than from a queued event need more than one frame.
    template <class Event>
    std::vector<Event> poll(int frames = 1) {
        std::vector<Event> found;
        while (frames-- > 0)
            for (const auto& event : window.poll())
                if (const auto* wanted = std::get_if<Event>(&event)) found.push_back(*wanted);
        return found;
    }

    // Has to stay above the window: members are built in this order, and SDL looks at the variable
    // when its video starts.
    ScopedVariable driver{"SDL_VIDEODRIVER", "offscreen"};
    DesktopWindow window{{.size = {400, 200}}};
};

auto touch(TouchPhase phase, int finger, double x, double y) {
    return testing::FieldsAre(phase, finger, testing::DoubleEq(x), testing::DoubleEq(y));
}

TEST_F(DesktopWindowTest, TheMouseIsAFingerOnlyWhileItsLeftButtonIsDownAndFingersAreToldApart) {
    using enum TouchPhase;
    hover(5, 5);
    button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 10, 20);
    // SDL's large id becomes the small number 1, since the mouse already holds 0. The hover and
    // the right button before it yield nothing.
    finger(SDL_FINGERDOWN, 9000);
    hover(30, 40);
    button(SDL_MOUSEBUTTONUP, 30, 40);
    finger(SDL_FINGERUP, 9000);
    EXPECT_THAT(poll<FingerEvent>(),
                ElementsAre(touch(began, 0, 10, 20), touch(began, 1, 200, 50), touch(moved, 0, 30, 40),
                            touch(ended, 0, 30, 40), touch(ended, 1, 200, 50)));
}

TEST_F(DesktopWindowTest, MinimisingCancelsTouchesAndSuspendsUntilTheWindowIsBack) {
    button(SDL_MOUSEBUTTONDOWN, 10, 20);
    // Takes the beginning of the touch out, leaving the next poll with only what minimising
    // causes.
    window.poll();
    change(SDL_WINDOWEVENT_MINIMIZED);
    change(SDL_WINDOWEVENT_HIDDEN);
    // Yields nothing, as the touch was already cancelled. Minimised and hidden together also
    // suspend just once.
    button(SDL_MOUSEBUTTONUP, 10, 20);
    EXPECT_THAT(window.poll(), ElementsAre(testing::VariantWith<FingerEvent>(touch(TouchPhase::cancelled, 0, 10, 20)),
                                           testing::VariantWith<WindowEvent>(WindowEvent::suspended)));
    change(SDL_WINDOWEVENT_SHOWN);
    change(SDL_WINDOWEVENT_RESTORED);
    EXPECT_THAT(poll<WindowEvent>(), ElementsAre(WindowEvent::resumed));
}

TEST_F(DesktopWindowTest, AHeldEscapeGoesBackOnce) {
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    // The last argument marks a repeat, which SDL sends while a key is held down.
    key(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_THAT(poll<KeyEvent>(),
                ElementsAre(testing::FieldsAre(Key::back, true), testing::FieldsAre(Key::back, false)));
}

TEST_F(DesktopWindowTest, ArrowsLeanSmoothlyAtTheSetRateAndLevelOutAgain) {
    window.setAccelerometerRate(100);
    key(SDL_KEYDOWN, SDLK_LEFT);
    key(SDL_KEYDOWN, SDLK_DOWN);
    // One second's worth of polls must give 100 readings at the rate set above, however many polls
    // that is.
    const auto readings = poll<TiltEvent>(kPollsPerSecond);
    ASSERT_EQ(readings.size(), 100u);
    EXPECT_LT(readings.front().yGravity, 0.05);
    // Games move things right by minus the y gravity, and down by minus the x gravity.
    EXPECT_GT(readings.back().yGravity, 0.5);
    EXPECT_LT(readings.back().xGravity, -0.5);
    EXPECT_TRUE(std::ranges::none_of(readings, &TiltEvent::isShake));

    key(SDL_KEYUP, SDLK_LEFT);
    key(SDL_KEYUP, SDLK_DOWN);
    // The match is exact, so the lean has to arrive at zero within the second and not merely draw
    // near it.
    EXPECT_THAT(poll<TiltEvent>(kPollsPerSecond).back(), testing::FieldsAre(0, 0, -1, false));
}

}  // namespace
}  // namespace frostfin::platform
