/*
 * Feeds strings to parseActions() and compares the records, or the text that actionsToString()
 * makes of them. The fixture gathers log output in one string, so a test can check both that an
 * error is reported and that nothing else is. Inputs range from the regular forms to a million
 * random bytes.
 */
#include "core/booksystem/actionstring.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/base/random.h"

namespace frostfin {
namespace {

using Actions = std::vector<ActionRecord>;

class ActionStringTest : public testing::Test {
protected:
    ~ActionStringTest() override { setLogSink(pOldSink); }

    std::string logged;

private:
    // Installs the sink and keeps the old one in one step. `logged` is declared above because the
    // sink appends to it, and the destructor must undo this since the sink holds `this`.
    LogSink pOldSink = setLogSink([this](const std::string& line) { logged += line; });
};

// Without a target list the owner "me" is the target, while an empty list gives one empty name.
// Spaces are kept, brackets of other kinds work like square ones, and text around the parentheses
// is dropped.
TEST_F(ActionStringTest, ReadsEachFormWithoutTrimming) {
    const std::pair<const char*, ActionRecord> cases[] = {
        {"tap:(show,[star|moon],[500|true])", {"tap", "show", {"star", "moon"}, {"500", "true"}}},
        {"tap:(show)", {"tap", "show", {"me"}, {}}},
        {"tap:(playFX,[],[pop])", {"tap", "playFX", {""}, {"pop"}}},
        {" tap:( show,[ a])", {" tap", " show", {" a"}, {}}},
        {"tap:x(show,<a>,{1},[2])(hide):rest", {"tap", "show", {"a"}, {"1"}}},
        {"tap:)((show,x)", {"tap", "show", {""}, {}}},
        {"tap:(a(b)c)", {"tap", "a(b)c", {"me"}, {}}},
    };
    for (const auto& [text, action] : cases) EXPECT_EQ(parseActions("me", text), Actions{action}) << text;
    EXPECT_EQ(logged, "");
    // Without an owner there is no default target, so the list stays empty.
    EXPECT_EQ(parseActions({}, "go:(show)"), (Actions{{"go", "show", {}, {}}}));
}

TEST_F(ActionStringTest, SkipsMalformedActionsAndKeepsTheRest) {
    // In the last string the semicolon ends the action although its parenthesis is still open.
    for (const std::string text : {"tap:(show);", "tap:hide;tap:(show)", "tap(hide);tap:(show)", "a:(b;tap:(show)"}) {
        logged.clear();
        EXPECT_EQ(actionsToString(parseActions("me", text)), "tap:(show,[me])") << text;
        EXPECT_EQ(logged, "Syntax Error in Actions: " + text);
    }
}

// Parsed without an owner on purpose: with one, "go:(stopFX)" would gain a target list and come
// back longer.
TEST_F(ActionStringTest, WritesWhatItReads) {
    const std::string text = "tap:(show,[a|b],[1|false]);go:(stopFX);go:(playFX,[],[pop])";
    EXPECT_EQ(actionsToString(parseActions({}, text)), text);
}

// A parser that went over such text again for each character would not finish.
TEST_F(ActionStringTest, SurvivesAnyBytesInLinearTime) {
    constexpr std::size_t kSize = 1'000'000;
    Random random(1);
    std::string noise, punctuation;
    while (noise.size() < kSize) {
        noise += static_cast<char>(random.between(0, 255));
        punctuation += random.pick("::;(()),|[]a");
    }
    const std::string open(kSize, '('), close(kSize, ')');
    for (const auto& text : {noise, punctuation, "a:" + open, "a:" + open + close, std::string(kSize, ';')}) {
        logged.clear();
        parseActions("me", text);
        // Leaves room for one message that quotes the text, not for one per bad piece.
        EXPECT_LT(logged.size(), text.size() + 100);
    }
}

}  // namespace
}  // namespace frostfin
