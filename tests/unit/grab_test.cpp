#include "formula/grab.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "formula/operator_chain.h"

namespace orv {
namespace {

class CountingHost : public EvalHost {
public:
    bool degrees() const override { return true; }
    void divisionByZero() override { ++divisionsByZero; }
    void showErrorBox(const std::string& text, const std::string&) override {
        boxes.push_back(text);
    }
    int divisionsByZero = 0;
    std::vector<std::string> boxes;
};

TEST(GrabFormula, SeparateNumbersAreJoinedByTheCaptureOperator) {
    struct Case {
        const char* selection;
        int capture;
        const char* formula;
        const char* display;
    };
    const Case cases[] = {
        {"12 34 56", 1, "12+34+56", "102"},
        {"12 34 56", 2, "12-34-56", "-78"},
        {"12 34 56", 3, "12*34*56", "22848"},
        {"12 34 56", 4, "12/34/56", "0.006302521008403"},
        {"12 34 56", 9, "12+34+56", "102"},  // an unknown setting sums
        {"5 - 3", 1, "5+-3", "2"},           // a minus after an operator is a sign
        {"10 * 2", 1, "10*2", "20"},         // the operator replaces the joining one
        {"5 - 3", 2, "5--3", "8"},
        {"1,234.50", 1, "1+234.50", "235.5"},
        {"合计：88元", 1, "88", "88"},
        {"(1+2)*3", 1, "(1+2)*3", "9"},
        {"1\r\n2\r\n\r\n3\r\n", 1, "1+2+3", "6"},
        {"a-b-c-d-7", 1, "--7", "0"},   // the third "-" ends the signs; the steps fail
        {"5 ---- 3", 1, "5+--3", "0"},  // a fourth "-" is a separator; the formula fails
        {"-4 apples", 1, "-4", "-4"},
        {".5 and 2.", 1, "5+2", "7"},  // a leading "." is trimmed, a trailing one too
        {"1/0 5", 1, "1/0+5", "5"},
        {"()", 1, nullptr, nullptr},
        {"", 1, nullptr, nullptr},
        {" -+ x ", 1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        CountingHost host;
        const GrabRun run = grabSelection(c.selection, c.capture, host);
        if (!c.formula) {
            EXPECT_FALSE(run.formula) << c.selection;
            continue;
        }
        ASSERT_TRUE(run.formula) << c.selection;
        EXPECT_EQ(*run.formula, c.formula) << c.selection;
        EXPECT_EQ(run.evaluation.outcome, GrabOutcome::Number) << c.selection;
        EXPECT_EQ(run.evaluation.displayText, c.display) << c.selection;
    }
}

TEST(GrabFormula, OnlyTheFirst65535BytesAreRead) {
    const std::string selection = std::string(kGrabByteLimit - 1, ' ') + "12";
    ASSERT_TRUE(buildGrabFormula(selection, '+'));
    EXPECT_EQ(*buildGrabFormula(selection, '+'), "1");
}

TEST(GrabEvaluation, UnreadableResultShowsZero) {
    CountingHost host;
    const GrabEvaluation evaluation = evaluateGrabFormula("(+)+1", host);
    EXPECT_EQ(evaluation.outcome, GrabOutcome::Number);
    EXPECT_EQ(evaluation.finalText, kInvalidExpression);
    EXPECT_EQ(evaluation.displayText, "0");
    // Only the bracket's inner step reports its failure.
    EXPECT_EQ(host.boxes, std::vector<std::string>{kInvalidInputMessage});
}

TEST(GrabEvaluation, DivisionByZeroIsReportedOncePerDivision) {
    for (GrabPath path : {GrabPath::Fastest, GrabPath::StepByStep}) {
        CountingHost host;
        const GrabEvaluation evaluation = evaluateGrabFormula("8/0+1/0*3+7", host, path);
        EXPECT_EQ(evaluation.displayText, "7");
        EXPECT_EQ(host.divisionsByZero, 2);
    }
}

TEST(GrabEvaluation, LongColumnsAreSummed) {
    std::string column;
    for (int i = 1; i <= 2000; ++i) column += std::to_string(i) + "\n";
    for (GrabPath path : {GrabPath::Fastest, GrabPath::StepByStep}) {
        CountingHost host;
        const GrabRun run = grabSelection(column, 1, host, path);
        EXPECT_EQ(run.evaluation.displayText, "2001000");
        EXPECT_EQ(run.evaluation.steps, 1999);
        EXPECT_EQ(run.evaluation.tookChainShortcut, path == GrabPath::Fastest);
    }
}

TEST(GrabEvaluation, StepLimitEndsAFormulaThatNeverSettles) {
    // Not a text the grab builds, but one the steps never finish: the
    // bracket's list is left as it is, and the "+" keeps the loop going.
    const std::string formula = "SQRT(1,2,3)+1";
    CountingHost host;
    const GrabEvaluation evaluation = evaluateGrabFormula(formula, host);
    EXPECT_EQ(evaluation.outcome, GrabOutcome::OutOfSteps);
    EXPECT_EQ(evaluation.steps, 256 + 3);
    EXPECT_EQ(grabStepLimit(formula), 256 + 3);
}

// A chain reduced in one pass must end exactly where the steps end.
std::string randomNumber(std::mt19937& random) {
    static const char* const kShapes[] = {"0", "0.0", "5.", ".5", "007", "1e"};
    std::uniform_int_distribution<int> pick(0, 9);
    std::string number;
    switch (pick(random)) {
        case 0:
            return kShapes[pick(random) % 5];
        case 1:  // large enough to reach 10^18 in a product
            return std::to_string(random() % 1000000000000ULL);
        case 2:
            return "0." + std::to_string(random() % 100000);
        default: {
            number = std::to_string(random() % 1000);
            if (pick(random) < 5) number += "." + std::to_string(random() % 1000);
            return number;
        }
    }
}

std::string randomChain(std::mt19937& random) {
    static const char kOperators[] = {'+', '-', '*', '/'};
    std::uniform_int_distribution<int> length(1, 30);
    std::uniform_int_distribution<int> pick(0, 9);
    std::string chain;
    const int numbers = length(random);
    for (int i = 0; i < numbers; ++i) {
        if (i > 0) chain += kOperators[pick(random) % 4];
        if (pick(random) < 2) chain += '-';
        chain += randomNumber(random);
    }
    if (pick(random) == 0) chain += kOperators[pick(random) % 4];  // malformed now and then
    return chain;
}

TEST(OperatorChain, GivesTheSameTextAsTheSteps) {
    std::mt19937 random(20240611);
    int shortcuts = 0;
    const int chains = 5000;
    for (int i = 0; i < chains; ++i) {
        const std::string chain = randomChain(random);
        CountingHost stepHost;
        const GrabEvaluation steps = evaluateGrabFormula(chain, stepHost, GrabPath::StepByStep);
        CountingHost fastHost;
        const GrabEvaluation fast = evaluateGrabFormula(chain, fastHost, GrabPath::Fastest);
        ASSERT_EQ(fast.finalText, steps.finalText) << chain;
        ASSERT_EQ(fast.steps, steps.steps) << chain;
        ASSERT_EQ(fastHost.divisionsByZero, stepHost.divisionsByZero) << chain;
        shortcuts += fast.tookChainShortcut;
    }
    // The shortcut must actually be exercised, not fall back every time.
    EXPECT_GT(shortcuts, chains * 3 / 4);
}

TEST(OperatorChain, RefusesWhatIsNoPlainChain) {
    for (const char* text : {"(1+2)", "1++2", "1---2", "--1+2", "1+", "2^3", "1.2.3+1", ".+1",
                             "SIN(1)+1", "1,5+2", "999999999999*9999999"}) {
        EXPECT_FALSE(reduceOperatorChain(text)) << text;
    }
    const auto single = reduceOperatorChain("-007");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->text, "-007");
    EXPECT_EQ(single->steps, 0);
}

}  // namespace
}  // namespace orv
