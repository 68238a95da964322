#include "platform/desktop/accelerometer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace frostfin::platform {
namespace {

constexpr int kSlowestRate = 10, kFastestRate = 100;
constexpr double kFullLean = 0.6;  // in g
constexpr double kLeanPerSecond = 2.4;
constexpr double kShakeForce = 3;  // in g: more than any tilting gives

SDL_Sensor* openSensor() {
    if (!SDL_WasInit(SDL_INIT_SENSOR) && SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return nullptr;
    for (int index = 0; index < SDL_NumSensors(); ++index)
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(index);
    return nullptr;
}

double towards(double value, double target, double step) {
    return std::clamp(target, value - step, value + step);
}

}  // namespace

Accelerometer::Accelerometer() : pSensor(openSensor(), SDL_SensorClose) {}

void Accelerometer::setRate(int perSecond) {
    pRate = std::clamp(perSecond, kSlowestRate, kFastestRate);
}

void Accelerometer::setHeld(Arrow arrow, bool held) {
    if (held)
        pHeld.insert(arrow);
    else
        pHeld.erase(arrow);
}

std::vector<TiltEvent> Accelerometer::readFrame() {
    std::vector<TiltEvent> readings;
    for (pReadingsOwed += pRate; pReadingsOwed >= kPollsPerSecond; pReadingsOwed -= kPollsPerSecond)
        readings.push_back(hasSensor() ? readSensor() : readArrows());
    return readings;
}

TiltEvent Accelerometer::readSensor() const {
    float force[3] = {};
    SDL_SensorGetData(pSensor.get(), force, std::size(force));
    // The sensor feels what holds the device up, which is the opposite of gravity.
    const auto gravity = [&](int axis) { return -force[axis] / double{SDL_STANDARD_GRAVITY}; };
    return {gravity(0), gravity(1), gravity(2), std::hypot(gravity(0), gravity(1), gravity(2)) > kShakeForce};
}

// In landscape the device's y axis points to the left of the screen, and its x axis up.
TiltEvent Accelerometer::readArrows() {
    const auto lean = [this](Arrow along, Arrow against) {
        return kFullLean * (pHeld.contains(along) - pHeld.contains(against));
    };
    const double step = kLeanPerSecond / pRate;
    pLean.xGravity = towards(pLean.xGravity, lean(Arrow::up, Arrow::down), step);
    pLean.yGravity = towards(pLean.yGravity, lean(Arrow::left, Arrow::right), step);
    pLean.zGravity = -std::sqrt(1 - pLean.xGravity * pLean.xGravity - pLean.yGravity * pLean.yGravity);
    return pLean;
}

}  // namespace frostfin::platform
