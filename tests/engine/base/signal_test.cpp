/*
 * Tests that ending a listener's lifetime silences it at once, even when an earlier listener does
 * so during the same emit.
 */
#include "engine/base/signal.h"

#include <gmock/gmock.h>

namespace frostfin {
namespace {

TEST(Signal, AListenerIsNotCalledOnceItsOwnerEndedEvenWithinTheSameEmit) {
    Signal<void()> signal;
    Lifetime first, second;
    std::string calls;
    signal.connect(first, [&] { calls += 'a', second.end(); });
    signal.connect(second, [&] { calls += 'b'; });
    signal.emit();
    EXPECT_EQ(calls, "a");
}

}  // namespace
}  // namespace frostfin
