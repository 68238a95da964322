/*
 * Checks how sums are drawn, how a result is rewritten as another sum, how answers are offered and
 * how a puzzle's settings are read from XML. Drawn texts are worked out again with Sum, so the
 * text and the stored numbers have to agree. Where the maximum is small, the tests gather many
 * draws in a set and compare it with the full list of what may come, which catches both a
 * forbidden sum and one that never appears.
 */
#include "core/booksystem/sceneitems/games/maths/operations.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "players/maths/sums.h"

namespace frostfin::maths {
namespace {

using enum Kind;
using enum RepeatRule;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

TEST(Operations, EveryDrawEndsRightAndWithinItsBoundsEvenWhenTheResultsAreUsedUp) {
    const std::vector<Kind> kinds[] = {{addition}, {substraction}, {addition, substraction}};
    for (int seed = 0; seed < 3000; ++seed) {
        Random random(seed);
        const OperationSettings settings{
            random.pick(kinds), {ResultType::value, ResultType::operation}, random.between(2, 15)};
        // The remainder runs through the values 0 to 2, giving each repeat rule a thousand seeds.
        OperationGenerator generator(RepeatRule(seed % 3));
        // Results lie between 1 and the maximum, so two draws more than that must run out of new
        // ones, and the generator still has to answer.
        for (int draw = 0; draw < settings.maximum + 2; ++draw) {
            const DrawnOperation drawn = generator.createComplexOperation(settings, random);
            const Sum given(drawn.givenResult);
            ASSERT_EQ(Sum(drawn.text()).value(), drawn.c) << seed;
            ASSERT_EQ(given.value(), drawn.c) << seed;
            // given.b is left out of the lower bound because it is 0 when the result is given as a
            // plain number.
            ASSERT_GE(std::min({drawn.a, drawn.b, drawn.c, given.a}), 1) << seed;
            ASSERT_LE(std::max({drawn.a, drawn.b, drawn.c, given.a, given.b}), settings.maximum) << seed;
            ASSERT_THAT(settings.kinds, testing::Contains(drawn.kind)) << seed;
            // An addition with a result below 4, such as 1+2, and a subtraction with result 1 must
            // give the result as a plain number. From those limits on, either form may come.
            ASSERT_TRUE(drawn.c >= (drawn.kind == addition ? 4 : 2) || given.b == 0) << seed;
        }
    }
}

// 1 comes only from a subtraction and the maximum only from an addition.
TEST(Operations, TheOtherKindIsTriedBeforeAResultIsRepeated) {
    for (int seed = 0; seed < 200; ++seed) {
        Random random(seed);
        OperationGenerator generator;
        std::set<int> results;
        // Additions up to 6 give 2 to 6 and subtractions 1 to 5, so six different results need
        // both kinds.
        for (int draw = 0; draw < 6; ++draw) results.insert(generator.createComplexOperation({.maximum = 6}, random).c);
        ASSERT_EQ(results.size(), 6u) << seed;
    }
}

TEST(Operations, EachRuleRefusesWhatItShould) {
    // Each row lists every sum that may come right after the first. After 1+3, sameResult bars all
    // sums of 4, while sameResultAndOperand lets 2+2 through, as it shares no operand, but still
    // bars 3+1. The last rule leaves subtractions free, so even 3-2 may follow itself.
    const struct {
        RepeatRule rule;
        Kind kind;
        const char* first;
        std::vector<std::string> mayFollow;
    } cases[] = {
        {sameResult, addition, "1+3", {"1+1", "1+2", "2+1"}},
        {sameResultAndOperand, addition, "1+3", {"1+1", "1+2", "2+1", "2+2"}},
        {sameResult, substraction, "3-2", {"3-1", "4-1", "4-2"}},
        {sameResultOfAnAddition, addition, "1+3", {"1+1", "1+2", "2+1"}},
        {sameResultOfAnAddition, substraction, "3-2", {"2-1", "3-1", "3-2", "4-1", "4-2", "4-3"}},
    };
    Random random(1);
    for (const auto& [rule, kind, first, mayFollow] : cases) {
        const OperationSettings settings{.kinds = {kind}, .maximum = 4};
        OperationGenerator generator(rule);
        std::set<std::string> followed;
        // Clearing after each pair makes the generator forget it; otherwise older draws would bar
        // further sums. Pairs that begin with another sum are passed over, hence the many rounds.
        for (int pair = 0; pair < 2000; ++pair, generator.clear())
            if (generator.createComplexOperation(settings, random).text() == first)
                followed.insert(generator.createComplexOperation(settings, random).text());
        EXPECT_THAT(followed, UnorderedElementsAreArray(mayFollow)) << first;
    }
}

TEST(Operations, AnEquivalentExpressionAvoidsTheOperands) {
    // For 9-4=5, the additions 1+4 and 4+1 are missing because they reuse the 4, and 9-4 itself is
    // missing from the subtractions. "none" stands for no expression at all: 10 as a subtraction
    // would have to start from 11 or more.
    const struct {
        Operation operation;
        Kind form;
        std::vector<std::string> expressions;
    } cases[] = {
        {{3, 4, 7, addition}, addition, {"1+6", "2+5", "5+2", "6+1"}},
        {{3, 4, 7, addition}, substraction, {"8-1", "9-2", "10-3"}},
        {{9, 4, 5, substraction}, addition, {"2+3", "3+2"}},
        {{9, 4, 5, substraction}, substraction, {"6-1", "7-2", "8-3", "10-5"}},
        {{3, 7, 10, addition}, substraction, {"none"}},
        {{10, 1, 9, substraction}, substraction, {"none"}},
        {{4, 1, 3, substraction}, addition, {"none"}},
    };
    Random random(1);
    for (const auto& [operation, form, expressions] : cases) {
        std::set<std::string> made;
        // At most four expressions are possible in a row of the table, so a hundred draws are all
        // but sure to meet each one.
        for (int draw = 0; draw < 100; ++draw)
            made.insert(createEquationFromResult(operation, {.kinds = {form}}, random).value_or("none"));
        EXPECT_THAT(made, UnorderedElementsAreArray(expressions)) << operation.text();
    }
}

TEST(Operations, OffersDifferAndHoldTheResultInAnyPlace) {
    Random random(1);
    std::set<int> places;
    for (int draw = 0; draw < 100; ++draw) {
        const int result = random.between(1, 4);
        // Four different offers up to 4 can only be 1, 2, 3 and 4, which leaves just their order,
        // and so the solution's index, to chance.
        const Offers offers = drawOffers(result, 4, 4, random);
        ASSERT_THAT(offers.numbers, UnorderedElementsAreArray({1, 2, 3, 4}));
        ASSERT_EQ(offers.numbers[offers.solution], result);
        places.insert(offers.solution);
    }
    EXPECT_EQ(places.size(), 4u);
    // Five different offers cannot be found among four numbers.
    EXPECT_THROW(drawOffers(1, 5, 4, random), std::invalid_argument);
}

TEST(Operations, BadPuzzlesAreReported) {
    // The first maximum is too low for any addition, as 1+1 is already 2. The second puzzle has no
    // resulttype, and the third has a blank after the comma in its operations.
    for (const std::string attributes :
         {"operations='addition' max='1' resulttype='value'", "operations='addition' max='5'",
          "operations='addition, substraction' max='5' resulttype='value'"}) {
        const XmlNode puzzle = xmlparser::ParseXmlText("<puzzle " + attributes + "/>").required("puzzle");
        EXPECT_THROW(readOperationsAndResultTypes(puzzle), XmlError) << attributes;
    }
}

TEST(Operations, AHugeMaximumIsBoundedAndReported) {
    std::vector<std::string> log;
    // The sink writes into the local log, so the former sink has to be back before the test ends
    // and the log is gone.
    const LogSink former = setLogSink([&](const std::string& line) { log.push_back(line); });
    // From the largest 32-bit int down to 101, the first value past the bound; each must add one
    // line to the log.
    for (const char* maximum : {"2147483647", "20000", "101"}) {
        const XmlNode puzzle =
            xmlparser::ParseXmlText(fmt::format("<puzzle operations='addition,substraction' max='{}'/>", maximum))
                .required("puzzle");
        const OperationSettings settings = readOperations(puzzle);
        EXPECT_EQ(settings.maximum, 100);
        Random random(1);
        OperationGenerator generator;
        for (int draw = 0; draw < 20; ++draw) EXPECT_LE(generator.createComplexOperation(settings, random).c, 100);
    }
    setLogSink(former);
    EXPECT_THAT(
        log, ElementsAre(HasSubstr("@max 2147483647 is beyond 100"), HasSubstr("@max 20000"), HasSubstr("@max 101")));
}

}  // namespace
}  // namespace frostfin::maths
