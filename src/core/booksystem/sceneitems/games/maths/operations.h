// The small additions and subtractions that the maths games ask, drawn so that results do not come twice.
// A result is given as its value or as another expression with that value. Nothing here needs a screen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/libs/xmlparser.h"
#include "engine/base/random.h"

namespace frostfin::maths {

enum class Kind { addition, substraction };
enum class ResultType { value, operation };

/// a + b = c, or a - b = c.
struct Operation {
    int a = 0, b = 0, c = 0;
    Kind kind = Kind::addition;

    char sign() const { return kind == Kind::addition ? '+' : '-'; }
    /// As in "3+4".
    std::string text() const;
    /// As in "3 + 4".
    std::string spacedText() const;
};

struct DrawnOperation : Operation {
    std::string givenResult;  // c as it is shown: "7", or an expression such as "2+5"
};

/// An entry that is listed twice is drawn twice as often.
struct OperationSettings {
    std::vector<Kind> kinds{Kind::addition, Kind::substraction};
    std::vector<ResultType> resultTypes{ResultType::value};
    int maximum = 10;  // of operands and results; at least 2
};

/// A puzzle's @operations and @max, with results as values. Bad content throws an XmlError.
OperationSettings readOperations(const XmlNode& puzzle);
/// The same, and its @resulttype.
OperationSettings readOperationsAndResultTypes(const XmlNode& puzzle);

/// Which operations a used one rules out.
enum class RepeatRule {
    sameResult,
    sameResultOfAnAddition,  // subtractions are not recorded
    sameResultAndOperand,
};

class OperationGenerator {
public:
    explicit OperationGenerator(RepeatRule rule = RepeatRule::sameResult) : pRule(rule) {}

    /// When the drawn kind is used up it takes another listed kind; when all are, it repeats an operation.
    DrawnOperation createComplexOperation(const OperationSettings& settings, Random& random = rng());
    void clear() { pOldOperations.clear(); }

private:
    Operation drawOperation(const OperationSettings& settings, Random& random) const;
    bool refuses(const Operation& operation) const;
    bool isUsedUp(Kind kind, int maximum) const;

    RepeatRule pRule;
    std::vector<Operation> pOldOperations;
};

/// Another way to write the operation's result, without its operands. Absent when the drawn form has none.
std::optional<std::string> createEquationFromResult(const Operation& operation, const OperationSettings& settings,
                                                    Random& random = rng());

/// Different numbers to choose from, one of which is the result.
struct Offers {
    std::vector<int> numbers;
    int solution = 0;  // the result's index
};

/// Throws when 1 to `maximum` holds fewer than `count` numbers.
Offers drawOffers(int result, int count, int maximum, Random& random = rng());

}  // namespace frostfin::maths
