/*
 * Derives whole families of curves from one formula each: mirrored turns an in curve into its out
 * curve or the reverse, and joined sets two curves end to end at half size. Sine and bounce start
 * from the out form, the other families from the in form. Back and elastic curves leave 0..1 on
 * the way, so callers must bear values outside it.
 */
#include "engine/motion/easing.h"

#include <cmath>
#include <numbers>

namespace frostfin::easing {
namespace {

using std::numbers::pi;

constexpr double kBackOvershoot = 1.70158;
constexpr double kElasticPeriod = 0.3;

double mirrored(Easing curve, double t) {
    return 1 - curve(1 - t);
}

// Each half runs its curve in full at half height: inOutQuad(0.25) is inQuad(0.5) / 2 = 0.125, and
// inOutQuad(0.75) is 0.5 + outQuad(0.5) / 2 = 0.875.
double joined(Easing first, Easing second, double t) {
    return t < 0.5 ? first(2 * t) / 2 : 0.5 + second(2 * t - 1) / 2;
}

}  // namespace

// clang-format off
double linear(double t) { return t; }
double continuousLoop(double t) { return 1 - std::abs(2 * t - 1); }

double inQuad(double t) { return t * t; }
double outQuad(double t) { return mirrored(inQuad, t); }
double inOutQuad(double t) { return joined(inQuad, outQuad, t); }
double outInQuad(double t) { return joined(outQuad, inQuad, t); }

double inCubic(double t) { return t * t * t; }
double outCubic(double t) { return mirrored(inCubic, t); }
double inOutCubic(double t) { return joined(inCubic, outCubic, t); }
double outInCubic(double t) { return joined(outCubic, inCubic, t); }

double inSine(double t) { return mirrored(outSine, t); }
double outSine(double t) { return std::sin(t * pi / 2); }
double inOutSine(double t) { return joined(inSine, outSine, t); }
double outInSine(double t) { return joined(outSine, inSine, t); }

// At 0 the power would still be 2^-10, about 0.001, and a tween would start with a small jump.
double inExpo(double t) { return t <= 0 ? 0 : std::exp2(10 * (t - 1)); }
double outExpo(double t) { return mirrored(inExpo, t); }
double inOutExpo(double t) { return joined(inExpo, outExpo, t); }
double outInExpo(double t) { return joined(outExpo, inExpo, t); }

double inBack(double t) { return t * t * (t + kBackOvershoot * (t - 1)); }
double outBack(double t) { return mirrored(inBack, t); }
double inOutBack(double t) { return joined(inBack, outBack, t); }
double outInBack(double t) { return joined(outBack, inBack, t); }

double inElastic(double t) { return inExpo(t) * std::cos((t - 1) * 2 * pi / kElasticPeriod); }
double outElastic(double t) { return mirrored(inElastic, t); }
double inOutElastic(double t) { return joined(inElastic, outElastic, t); }
double outInElastic(double t) { return joined(outElastic, inElastic, t); }

double inBounce(double t) { return mirrored(outBounce, t); }
double inOutBounce(double t) { return joined(inBounce, outBounce, t); }
double outInBounce(double t) { return joined(outBounce, inBounce, t); }
// clang-format on

// A fall that takes one unit of time, then three hops, each half as long and a quarter as high as the one before.
double outBounce(double t) {
    // The fall takes 1 unit and the hops 1, 0.5 and 0.25.
    constexpr double kUnits = 2.75;
    const double time = t * kUnits;
    double peak = 0, halfLength = 1;
    // At t = 0.6, time is 1.65, past the landing at 1, so the peak moves to 1.5 and the result is
    // 1 - 0.25 + 0.0225 = 0.7725. The bound on halfLength ends the search at the third hop.
    while (time > peak + halfLength && halfLength > 0.125) {
        peak += halfLength * 1.5;
        halfLength /= 2;
    }
    return 1 - halfLength * halfLength + (time - peak) * (time - peak);
}

}  // namespace frostfin::easing
