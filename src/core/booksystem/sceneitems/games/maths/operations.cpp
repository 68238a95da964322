/*
 * Draws small sums and differences for the maths games, together with numbers or expressions to
 * answer them with. Settings come from a puzzle's attributes; the generator then draws an
 * operation that its rule does not refuse, records it, and gives the result as a number or as
 * another expression. The list of old operations is the state kept between draws, so what has been
 * asked keeps limiting later draws until clear().
 */
#include "core/booksystem/sceneitems/games/maths/operations.h"

#include <fmt/core.h>

#include <map>

#include "core/libs/tablehelper.h"
#include "engine/base/log.h"

namespace frostfin::maths {
namespace {

constexpr int kSmallestWhole = 2;
// Far beyond what a child of seven counts to, and small enough that listing every operation costs nothing.
constexpr int kLargestWhole = 100;

/// Both kinds split a whole in two parts: an addition joins them, a subtraction takes one away.
Operation split(Kind kind, int whole, int part) {
    // A whole of 7 with the part 3 gives 3+4=7 as an addition and 7-3=4 as a subtraction.
    if (kind == Kind::addition) return {part, whole - part, whole, kind};
    return {whole, part, whole - part, kind};
}

// Both parts are at least 1, so no operand or result is zero. The whole is drawn first: 1+1 is as
// likely as all nine sums that make 10 taken together.
Operation drawSplit(Kind kind, int maximum, Random& random) {
    const int whole = random.between(kSmallestWhole, maximum);
    return split(kind, whole, random.between(1, whole - 1));
}

std::vector<Operation> allOperations(Kind kind, int maximum) {
    std::vector<Operation> all;
    for (int whole = kSmallestWhole; whole <= maximum; ++whole)
        for (int part = 1; part < whole; ++part) all.push_back(split(kind, whole, part));
    return all;
}

// Two positive parts cannot make 1, the one sum for 2 is 1+1, and 3 has just 1+2 and 2+1, which
// share their operands. Such results stay numbers, whichever kinds the settings list.
bool isAlwaysGivenAsValue(const Operation& operation) {
    return operation.kind == Kind::addition ? operation.c < 4 : operation.c == 1;
}

// Meant for expressions with an equal result, where a subtraction that starts with the same number
// is the same subtraction. In an addition either number counts: beside 3+4, 4+3 is out and 2+5
// stays.
bool reusesOperand(const Operation& expression, const Operation& operation) {
    if (expression.kind == Kind::substraction) return expression.a == operation.a;
    const auto isOperand = [&](int number) { return number == operation.a || number == operation.b; };
    return isOperand(expression.a) || isOperand(expression.b);
}

template <class T>
std::vector<T> readWords(const XmlNode& puzzle, std::string_view attribute, const std::map<std::string, T>& meanings) {
    std::vector<T> list;
    for (const std::string& word : explode(puzzle.requiredAttribute(attribute), ",")) {
        if (!meanings.contains(word)) throw XmlError(fmt::format("@{} has the unknown word \"{}\"", attribute, word));
        list.push_back(meanings.at(word));
    }
    return list;
}

}  // namespace

std::string Operation::text() const {
    return fmt::format("{}{}{}", a, sign(), b);
}

std::string Operation::spacedText() const {
    return fmt::format("{} {} {}", a, sign(), b);
}

OperationSettings readOperations(const XmlNode& puzzle) {
    int maximum = puzzle.requiredInteger("max");
    if (maximum < kSmallestWhole) throw XmlError(fmt::format("no operation fits a @max of {}", maximum));
    if (maximum > kLargestWhole) {
        reportFault(Fault::Kind::badContent,
                    fmt::format("[OPERATIONS] - @max {} is beyond {}, which is used instead", maximum, kLargestWhole));
        maximum = kLargestWhole;
    }
    return {.kinds = readWords<Kind>(puzzle, "operations",
                                     {{"addition", Kind::addition}, {"substraction", Kind::substraction}}),
            .maximum = maximum};
}

OperationSettings readOperationsAndResultTypes(const XmlNode& puzzle) {
    OperationSettings settings = readOperations(puzzle);
    settings.resultTypes = readWords<ResultType>(puzzle, "resulttype",
                                                 {{"value", ResultType::value}, {"operation", ResultType::operation}});
    return settings;
}

DrawnOperation OperationGenerator::createComplexOperation(const OperationSettings& settings, Random& random) {
    const Operation operation = drawOperation(settings, random);
    // Under sameResultOfAnAddition a subtraction leaves no record, yet it is still refused when
    // its result equals that of a recorded addition.
    if (operation.kind == Kind::addition || pRule != RepeatRule::sameResultOfAnAddition)
        pOldOperations.push_back(operation);

    std::optional<std::string> expression;
    if (random.pick(settings.resultTypes) == ResultType::operation && !isAlwaysGivenAsValue(operation))
        expression = createEquationFromResult(operation, settings, random);
    return {operation, expression.value_or(std::to_string(operation.c))};
}

Operation OperationGenerator::drawOperation(const OperationSettings& settings, Random& random) const {
    std::vector<Kind> kinds = settings.kinds;
    // Leaving out the used-up kinds is what lets the loop below end: the kind it keeps drawing has
    // at least one operation that is not refused.
    std::erase_if(kinds, [&](Kind kind) { return isUsedUp(kind, settings.maximum); });
    if (kinds.empty()) return drawSplit(random.pick(settings.kinds), settings.maximum, random);

    const Kind kind = random.pick(kinds);
    while (true)
        if (const Operation operation = drawSplit(kind, settings.maximum, random); !refuses(operation))
            return operation;
}

bool OperationGenerator::refuses(const Operation& operation) const {
    // After 3+4=7, sameResultAndOperand refuses 4+3 and 10-3 but lets 2+5 through; the other rules
    // refuse whatever makes 7, of either kind.
    return std::ranges::any_of(pOldOperations, [&](const Operation& old) {
        const bool sharesOperand = old.a == operation.a || old.a == operation.b;
        return old.c == operation.c && (sharesOperand || pRule != RepeatRule::sameResultAndOperand);
    });
}

bool OperationGenerator::isUsedUp(Kind kind, int maximum) const {
    return std::ranges::all_of(allOperations(kind, maximum), [this](const Operation& each) { return refuses(each); });
}

std::optional<std::string> createEquationFromResult(const Operation& operation, const OperationSettings& settings,
                                                    Random& random) {
    // The kind is picked once, with no second try. For 3+7=10 at a maximum of 10, a subtraction
    // would need a whole above 10, so nothing is returned and the caller shows the number.
    std::vector<Operation> candidates = allOperations(random.pick(settings.kinds), settings.maximum);
    std::erase_if(candidates,
                  [&](const Operation& each) { return each.c != operation.c || reusesOperand(each, operation); });
    if (candidates.empty()) return {};
    return random.pick(candidates).text();
}

Offers drawOffers(int result, int count, int maximum, Random& random) {
    // Checked first, as the draw of the index and the resize below both rely on count - 1 being a
    // valid size.
    if (count < 1 || count > maximum)
        throw std::invalid_argument(fmt::format("cannot offer {} different numbers up to {}", count, maximum));
    Offers offers{unsortedTable(maximum, random), random.between(0, count - 1)};
    // Taken out before the cut, so that the result cannot appear twice. With result 7, three
    // offers and index 1, a rest that begins 12, 4 is cut to these two and becomes 12, 7, 4.
    removeItem(offers.numbers, result);
    offers.numbers.resize(count - 1);
    offers.numbers.insert(offers.numbers.begin() + offers.solution, result);
    return offers;
}

}  // namespace frostfin::maths
