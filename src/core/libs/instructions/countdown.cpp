/*
 * Redraws a growing sector each frame from the time since start(), in a group between the back and
 * front pictures.
 */
#include "core/libs/instructions/countdown.h"

#include "core/libs/autosizedimage.h"

namespace frostfin::instructions {
namespace {

constexpr double kRadius = 100;
constexpr Color kSectorColor{0xd3 / 255.0, 0x73 / 255.0, 0x0c / 255.0};

}  // namespace

void countdown::init() {
    newAutoSizedImage(self<Group>(), kFolder + "cowntdownback.png", Size{193, 193});
    pDial = newGroup(self<Group>());
    newAutoSizedImage(self<Group>(), kFolder + "cowntdownfront.png", Size{261, 263}, {2, 2});
}

void countdown::reset() {
    pTicking.cancel();
    pDial->removeChildren();
}

void countdown::start(Millis time) {
    reset();
    pTicking = everyFrame([this, time, started = now()] {
        // A time of zero or less counts as full, which avoids the division. The cap makes the
        // comparison with 360 below exact.
        const double degrees = time > 0ms ? std::min(360.0, 360 * ((now() - started) / time)) : 360;
        showSector(degrees);
        if (degrees == 360) pTicking.cancel();
    });
}

void countdown::showSector(double degrees) {
    pDial->removeChildren();
    std::vector<Point> outline{{0, 0}};
    // One rim point per whole degree, from -90 at the top: 90 degrees give points from -90 to -1.
    // Below 2 degrees there are too few points for a polygon.
    for (int degree = 1; degree <= degrees; ++degree) outline.push_back(polar(kRadius, degree - 91));
    if (outline.size() >= 3) newPolygon(pDial, std::move(outline), kSectorColor);
}

}  // namespace frostfin::instructions
