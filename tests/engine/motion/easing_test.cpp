/*
 * Checks the easing curves as seven families, each given by its four curves and one known value,
 * the out curve at a quarter, from which the other three expectations follow by symmetry.
 */
#include "engine/motion/easing.h"

#include <gtest/gtest.h>

namespace frostfin::easing {
namespace {

TEST(Easing, CurvesLeadFromZeroToOneWithoutAJumpThroughTheirKnownPoints) {
    struct Family {
        Easing in, out, inOut, outIn;
        double outAtQuarter;
    };
    const Family families[] = {
        {inQuad, outQuad, inOutQuad, outInQuad, 0.4375},
        {inCubic, outCubic, inOutCubic, outInCubic, 0.5781},
        {inSine, outSine, inOutSine, outInSine, 0.3827},
        {inExpo, outExpo, inOutExpo, outInExpo, 0.8232},
        {inBack, outBack, inOutBack, outInBack, 0.8174},
        {inElastic, outElastic, inOutElastic, outInElastic, 0.9116},
        {inBounce, outBounce, inOutBounce, outInBounce, 0.4727},
    };
    for (const auto& [in, out, inOut, outIn, outAtQuarter] : families) {
        SCOPED_TRACE(outAtQuarter);
        EXPECT_NEAR(out(0.25), outAtQuarter, 1e-4);
        EXPECT_NEAR(in(0.75), 1 - outAtQuarter, 1e-4);
        // The second half of inOut is the out curve at half size: 0.625 lies a quarter into it, so
        // the first family gives 0.5 + 0.4375 / 2 = 0.71875.
        EXPECT_NEAR(inOut(0.625), 0.5 + outAtQuarter / 2, 1e-4);
        EXPECT_NEAR(outIn(0.125), outAtQuarter / 2, 1e-4);
        for (const Easing curve : {in, out, inOut, outIn}) {
            EXPECT_EQ(curve(0), 0);
            EXPECT_EQ(curve(1), 1);
            // A jump shows as a step over 0.02 within a thousandth of the time.
            for (int i = 0; i < 1000; ++i) ASSERT_NEAR(curve(i / 1000.0), curve((i + 1) / 1000.0), 0.02) << i;
        }
    }
}

}  // namespace
}  // namespace frostfin::easing
