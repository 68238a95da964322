/*
 * Turns gestures into raw events on the headless window, each pushed by send(), which then steps a
 * frame so that the app takes it in. touch() converts to pixels and remembers where each finger is
 * in content coordinates, and lift() and slideTo() go on from there.
 */
#include "support/hand.h"

#include "engine/display/screen.h"
#include "engine/engine.h"
#include "platform/headless/headless.h"

namespace frostfin {
namespace {

int framesIn(Millis time) {
    // The microsecond keeps rounding from adding a frame: three frames' time and a hair more still
    // gives three.
    return static_cast<int>(std::ceil((time - 1us) / kFrameTime));
}

}  // namespace

Hand::Hand(platform::Headless& headless, std::function<void()> step)
    : pHeadless(headless), pStep(step ? std::move(step) : [] { engine().step(); }) {}

void Hand::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) pStep();
}

void Hand::run(Millis time) {
    step(framesIn(time));
}

bool Hand::runUntil(const std::function<bool()>& condition, Millis limit) {
    // The condition is tested before the first step and after the last, so a limit of three frames
    // tests it up to four times.
    for (int framesLeft = framesIn(limit); !condition(); --framesLeft) {
        if (framesLeft <= 0) return false;
        step();
    }
    return true;
}

void Hand::press(Point point, int finger) {
    touch(TouchPhase::began, point, finger);
}

void Hand::moveTo(Point point, int finger) {
    touch(TouchPhase::moved, point, finger);
}

void Hand::lift(int finger) {
    touch(TouchPhase::ended, pFingers[finger], finger);
}

void Hand::tilt(double xGravity, double yGravity) {
    // Gravity has length 1: 0.6 and 0 leave -0.8. The max keeps the root real for steeper input.
    const double zGravity = -std::sqrt(std::max(0.0, 1 - xGravity * xGravity - yGravity * yGravity));
    send(platform::TiltEvent{xGravity, yGravity, zGravity});
}

void Hand::pressKey(Key key) {
    pHeadless.window.push(platform::KeyEvent{key, true});
    send(platform::KeyEvent{key, false});
}

void Hand::type(const std::string& text) {
    send(platform::TextEvent{text});
}

void Hand::tap(Point point) {
    press(point);
    lift();
}

void Hand::slideTo(Point point, Millis time, int finger) {
    const Point from = pFingers[finger];
    const int frames = framesIn(time);
    // Over four frames: a quarter, half, three quarters, then the exact end below.
    for (int frame = 1; frame < frames; ++frame) moveTo(from + (point - from) * frame / frames, finger);
    moveTo(point, finger);
}

void Hand::drag(Point from, Point to, Millis time) {
    trace({from, to}, time);
}

void Hand::trace(const std::vector<Point>& path, Millis timePerLeg) {
    press(path.at(0));
    for (std::size_t i = 1; i < path.size(); ++i) slideTo(path[i], timePerLeg);
    lift();
}

void Hand::touch(TouchPhase phase, Point point, int finger) {
    pFingers[finger] = point;
    const Point pixel = screen().toPixels(point);
    send(platform::FingerEvent{phase, finger, pixel.x, pixel.y});
}

void Hand::send(platform::InputEvent event) {
    pHeadless.window.push(std::move(event));
    step();
}

}  // namespace frostfin
