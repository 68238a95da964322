/*
 * Checks that text is counted, cut, converted and decoded by character, with malformed bytes among
 * the input.
 */
#include "engine/data/utf8.h"

#include <gmock/gmock.h>

namespace frostfin::utf8 {
namespace {

TEST(Utf8, CountsCutsAndChangesCaseByCharacter) {
    EXPECT_EQ(length("añ€🐧"), 4u);
    EXPECT_EQ(substring("añ€🐧", 1, 2), "ñ€");
    EXPECT_EQ(substring("añ€🐧", 3), "🐧");
    EXPECT_EQ(substring("añ", 5), "");
    // The first two characters take 3 bytes and the euro sign needs 3 more, so a limit of 5 cuts
    // before it, not inside it.
    EXPECT_EQ(cutToBytes("añ€", 5), "añ");
    EXPECT_EQ(upper("ñandú ёж"), "ÑANDÚ ЁЖ");
    EXPECT_EQ(lower("ÑANDÚ ЁЖ"), "ñandú ёж");
}

TEST(Utf8, AnInvalidByteIsOneCharacterAndSwallowsNoOther) {
    // The first byte announces a longer character, but z cannot continue it, so it stands alone
    // and z survives.
    EXPECT_THAT(characters("\xe2z\xff\xc3"), testing::ElementsAre("\xe2", "z", "\xff", "\xc3"));
    EXPECT_EQ(decode("\xc0\x80ñ"), U"\ufffd\ufffdñ");
    EXPECT_EQ(upper("\xffz"), "\xffZ");
    EXPECT_EQ(encode(0xd800), "\ufffd");
}

}  // namespace
}  // namespace frostfin::utf8
