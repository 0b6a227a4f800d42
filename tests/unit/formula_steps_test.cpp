// Stepping a formula to its number within a step limit: the equals key's loop.
#include "formula/formula_steps.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "headless/recording_eval_host.h"
#include "number/loop_limits.h"

namespace orv {
namespace {

TEST(StepWhileOperator, EndsOnTheNumberTheStuckTextOrNothing) {
    struct Case {
        const char* formula;
        int limit;
        std::optional<std::string> settled;
    };
    const Case cases[] = {
        {"1+2*3", 2, "7"},
        {"1+2*3", 1, std::nullopt},  // an operation left when the steps run out
        {"42", 0, "42"},             // nothing to do takes no step
        {"-5", 0, "-5"},             // a leading sign is no operation
        {"5*", 8, kInvalidExpression},
        {"SQRT(8,-3)-1", 8, "SQRT(无效的表达式!)-1"},  // stuck: the operator stays
    };
    for (const Case& c : cases) {
        RecordingEvalHost host;
        EXPECT_EQ(stepWhileOperator(c.formula, host, c.limit), c.settled)
            << c.formula << " in " << c.limit;
    }
}

TEST(StepWhileOperator, TheLimitGrowsWithTheFormula) {
    // A chain needs one step per operation: 999 additions, far beyond 256.
    std::string chain = "1";
    for (int i = 0; i < 999; ++i) chain += "+1";
    RecordingEvalHost host;
    const int limit = formulaStepLimit(operatorsAndBrackets(chain));
    EXPECT_EQ(limit, kPanelStepLimit + 999);
    EXPECT_EQ(stepWhileOperator(chain, host, limit), "1000");
    EXPECT_EQ(operatorsAndBrackets("(1+2)*-3/4"), 6u);
}

}  // namespace
}  // namespace orv
