// Easing curves: each maps the share of time that has passed (0..1) to the share of the way covered.
#pragma once

namespace frostfin {

using Easing = double (*)(double);

namespace easing {

double linear(double t);
/// There and back again within one run.
double continuousLoop(double t);

double inQuad(double t), outQuad(double t), inOutQuad(double t), outInQuad(double t);
double inCubic(double t), outCubic(double t), inOutCubic(double t), outInCubic(double t);
double inSine(double t), outSine(double t), inOutSine(double t), outInSine(double t);
double inExpo(double t), outExpo(double t), inOutExpo(double t), outInExpo(double t);
double inBack(double t), outBack(double t), inOutBack(double t), outInBack(double t);
double inElastic(double t), outElastic(double t), inOutElastic(double t), outInElastic(double t);
double inBounce(double t), outBounce(double t), inOutBounce(double t), outInBounce(double t);

}  // namespace easing
}  // namespace frostfin
