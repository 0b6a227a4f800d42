#include "formula/grab.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "calculator_rig.h"
#include "formula/bracket_chains.h"
#include "formula/operator_chain.h"
#include "headless/recording_eval_host.h"

namespace orv {
namespace {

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
        {"a-b-c-d-7", 1, "--7", nullptr},   // the third "-" ends the signs; the steps fail
        {"5 ---- 3", 1, "5+--3", nullptr},  // a fourth "-" is a separator; the formula fails
        {"-4 apples", 1, "-4", "-4"},
        {".5 and 2.", 1, "5+2", "7"},  // a leading "." is trimmed, a trailing one too
        {"1/0 5", 1, "1/0+5", "5"},
        // exponent form, either case, is one number; its sign no operator
        {"1.5E-7 2e5", 1, "1.5E-7+2E5", "200000.00000015"},
        {"1.84467440737096E19 x 2", 3, "1.84467440737096E19*2", "3.68934881474192E19"},
        {"2e+3 - 1", 1, "2E+3+-1", "1999"},
        {"1E5E3", 1, "1E5+3", "100003"},         // one exponent part per number
        {"E5 SEC 5E", 1, "5+5", "10"},           // an "E" without digit before or after
        {"1E4932 10", 3, "1E4932*10", nullptr},  // beyond the range: no number
        {"()", 1, nullptr, nullptr},
        {"", 1, nullptr, nullptr},
        {" -+ x ", 1, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        RecordingEvalHost host;
        const GrabRun run = grabSelection(c.selection, captureModeFromNumber(c.capture), host);
        if (!c.formula) {
            EXPECT_FALSE(run.formula) << c.selection;
            continue;
        }
        ASSERT_TRUE(run.formula) << c.selection;
        EXPECT_EQ(*run.formula, c.formula) << c.selection;
        if (!c.display) {
            EXPECT_EQ(run.evaluation.outcome, GrabOutcome::NotANumber) << c.selection;
            continue;
        }
        EXPECT_EQ(run.evaluation.outcome, GrabOutcome::Number) << c.selection;
        EXPECT_EQ(run.evaluation.displayText, c.display) << c.selection;
    }
}

// Computing with the first 65,535 bytes of a longer selection would show a
// number the selection does not add up to: such a selection is no formula.
TEST(GrabFormula, ASelectionLongerThan65535BytesIsNotGrabbed) {
    const std::string fits = std::string(kGrabByteLimit - 2, ' ') + "12";
    ASSERT_TRUE(buildGrabFormula(fits, '+'));
    EXPECT_EQ(*buildGrabFormula(fits, '+'), "12");
    const std::string cut[] = {std::string(kGrabByteLimit - 2, ' ') + "12345", [] {
                                   std::string ones;
                                   for (int i = 0; i < 65000; ++i) ones += "1 ";
                                   return ones;
                               }()};
    for (const std::string& selection : cut) {
        EXPECT_FALSE(buildGrabFormula(selection, '+')) << selection.size();
        RecordingEvalHost host;
        EXPECT_FALSE(grabSelection(selection, CaptureMode::Sum, host).formula);
    }
}

TEST(GrabEvaluation, BracketsLeftAroundANumberAreDropped) {
    const struct {
        const char* formula;
        const char* shown;
        int steps;
    } cases[] = {
        {"(5)", "5", 0}, {"((1+1))", "2", 1}, {"(((-2.50)))", "-2.5", 3}, {"(0-3)", "-3", 1}};
    for (const auto& c : cases) {
        RecordingEvalHost host;
        const GrabEvaluation evaluation = evaluateGrabFormula(c.formula, host);
        EXPECT_EQ(evaluation.outcome, GrabOutcome::Number) << c.formula;
        EXPECT_EQ(evaluation.displayText, c.shown) << c.formula;
        EXPECT_EQ(evaluation.steps, c.steps) << c.formula;
    }
}

TEST(GrabEvaluation, AFormulaThatEndsAsNoNumberFails) {
    for (const char* formula : {"(5", "5)", "(1+2", "(5)(6)", "(+)+1", "2(3+4)", "1+2)"}) {
        RecordingEvalHost host;
        const GrabEvaluation evaluation = evaluateGrabFormula(formula, host);
        EXPECT_EQ(evaluation.outcome, GrabOutcome::NotANumber) << formula;
        EXPECT_TRUE(grabFailed(evaluation.outcome)) << formula;
        EXPECT_EQ(evaluation.displayText, "") << formula;
    }
    // Only the bracket's inner step reports its failure.
    RecordingEvalHost host;
    EXPECT_EQ(evaluateGrabFormula("(+)+1", host).finalText, kInvalidExpression);
    EXPECT_EQ(host.boxes, std::vector<std::string>{kInvalidInputMessage});
}

TEST(GrabEvaluation, BinaryJunkNeverPassesForANumber) {
    std::mt19937 random(99);
    for (int i = 0; i < 300; ++i) {
        std::string junk(1 + random() % 200, '\0');
        for (char& c : junk) c = static_cast<char>(random());
        RecordingEvalHost host;
        const GrabRun run = grabSelection(junk, captureModeFromNumber(1 + i % 4), host);
        if (!run.formula || run.evaluation.outcome != GrabOutcome::Number) continue;
        // Whatever passes must be what its formula's steps give.
        RecordingEvalHost stepHost;
        const GrabEvaluation steps =
            evaluateGrabFormula(*run.formula, stepHost, GrabPath::StepByStep);
        ASSERT_EQ(steps.outcome, GrabOutcome::Number) << *run.formula;
        EXPECT_EQ(run.evaluation.displayText, steps.displayText) << *run.formula;
    }
    RecordingEvalHost host;
    const GrabRun unbalanced = grabSelection("\x01(5\x80", CaptureMode::Sum, host);
    ASSERT_TRUE(unbalanced.formula);
    EXPECT_EQ(*unbalanced.formula, "(5");
    EXPECT_EQ(unbalanced.evaluation.outcome, GrabOutcome::NotANumber);
}

TEST(GrabKey, AFailedGrabShowsTheErrorTextAndLeavesTheEntry) {
    for (const char* selection : {"(5", "2(3+4)", "a-b-c-d-7"}) {
        testing::ScientificRig rig;
        rig.face.setClipboardText(selection);
        rig.keys("k7 input_hand");
        EXPECT_EQ(rig.face.formulaLine(), kGrabErrorText) << selection;
        EXPECT_EQ(rig.s().entryText, "7") << selection;
        EXPECT_EQ(rig.face.display(), "7") << selection;
    }
    testing::ScientificRig rig;
    rig.face.setClipboardText("((1+1))");
    rig.keys("k7 input_hand");
    EXPECT_EQ(rig.face.formulaLine(), "输入:((1+1))");
    EXPECT_EQ(rig.s().entryText, "2");
}

TEST(GrabEvaluation, DivisionByZeroIsReportedOncePerDivision) {
    for (GrabPath path : {GrabPath::Fastest, GrabPath::StepByStep}) {
        RecordingEvalHost host;
        const GrabEvaluation evaluation = evaluateGrabFormula("8/0+1/0*3+7", host, path);
        EXPECT_EQ(evaluation.displayText, "7");
        EXPECT_EQ(host.divisionsByZero, 2);
    }
}

TEST(GrabEvaluation, LongColumnsAreSummed) {
    std::string column;
    for (int i = 1; i <= 2000; ++i) column += std::to_string(i) + "\n";
    for (GrabPath path : {GrabPath::Fastest, GrabPath::StepByStep}) {
        RecordingEvalHost host;
        const GrabRun run = grabSelection(column, CaptureMode::Sum, host, path);
        EXPECT_EQ(run.evaluation.displayText, "2001000");
        EXPECT_EQ(run.evaluation.steps, 1999);
        EXPECT_EQ(run.evaluation.tookChainShortcut, path == GrabPath::Fastest);
    }
}

TEST(GrabEvaluation, StepLimitEndsAFormulaThatNeverSettles) {
    // Not a text the grab builds, but one the steps never finish: the
    // bracket's list is left as it is, and the "+" keeps the loop going.
    const std::string formula = "SQRT(1,2,3)+1";
    RecordingEvalHost host;
    const GrabEvaluation evaluation = evaluateGrabFormula(formula, host);
    EXPECT_EQ(evaluation.outcome, GrabOutcome::OutOfSteps);
    EXPECT_EQ(evaluation.steps, 256 + 3);
    EXPECT_EQ(grabStepLimit(formula), 256 + 3);
}

TEST(GrabEvaluation, WorkBudgetEndsTheStepsEarlier) {
    // Each step rescans the whole text: a budget of a few rescans ends the
    // same never-settling formula long before its step limit, the same way.
    const std::string formula = "SQRT(1,2,3)+1";
    RecordingEvalHost host;
    const GrabEvaluation evaluation =
        evaluateGrabFormula(formula, host, GrabPath::Fastest, 10 * formula.size());
    EXPECT_EQ(evaluation.outcome, GrabOutcome::OutOfSteps);
    EXPECT_GT(evaluation.steps, 0);
    EXPECT_LT(evaluation.steps, 10);
    // The budget does not touch a formula the shortcut settles.
    EXPECT_EQ(evaluateGrabFormula("1+2*3", host, GrabPath::Fastest, 1).displayText, "7");
}

// A chain reduced in one pass must end exactly where the steps end.
std::string randomNumber(std::mt19937& random) {
    static const char* const kShapes[] = {"0",    "0.0",    "5.",   ".5",       "007",
                                          "1E18", "2.5E-3", "7E+2", "1.5E4931", "1E4932"};
    std::uniform_int_distribution<int> pick(0, 9);
    std::string number;
    switch (pick(random)) {
        case 0:
            return kShapes[pick(random)];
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
        RecordingEvalHost stepHost;
        const GrabEvaluation steps = evaluateGrabFormula(chain, stepHost, GrabPath::StepByStep);
        RecordingEvalHost fastHost;
        const GrabEvaluation fast = evaluateGrabFormula(chain, fastHost, GrabPath::Fastest);
        ASSERT_EQ(fast.finalText, steps.finalText) << chain;
        ASSERT_EQ(fast.steps, steps.steps) << chain;
        ASSERT_EQ(fastHost.divisionsByZero, stepHost.divisionsByZero) << chain;
        shortcuts += fast.tookChainShortcut;
    }
    // The shortcut must actually be exercised, not fall back every time.
    EXPECT_GT(shortcuts, chains * 3 / 4);
}

TEST(GrabEvaluation, WorkIsBoundedWhateverTheShape) {
    // An unclosed bracket keeps the shortcut out, so every step rescans the
    // text; the steps could never end on a number anyway.
    std::string formula = "(";
    while (formula.size() < kGrabByteLimit - 2) formula += "1+";
    formula += "1";
    RecordingEvalHost host;
    const GrabEvaluation evaluation = evaluateGrabFormula(formula, host);
    EXPECT_EQ(evaluation.outcome, GrabOutcome::OutOfSteps);
    EXPECT_TRUE(grabFailed(evaluation.outcome));
    EXPECT_LT(evaluation.steps, 1000);
}

TEST(GrabEvaluation, LongBracketedColumnsTakeTheShortcut) {
    std::string formula = "(";
    for (int i = 0; i < 3000; ++i) formula += "1/3+";
    formula += "1/3)*3";
    RecordingEvalHost host;
    const GrabEvaluation evaluation = evaluateGrabFormula(formula, host);
    EXPECT_TRUE(evaluation.tookChainShortcut);
    EXPECT_EQ(evaluation.outcome, GrabOutcome::Number);
    EXPECT_EQ(evaluation.steps, 3001 + 3000 + 1);
}

// Nested brackets around chains, malformed now and then the ways a selection
// can be: a bracket missing, doubled, or written against a number.
std::string randomBracketed(std::mt19937& random, int depth) {
    std::uniform_int_distribution<int> pick(0, 19);
    static const char kOperators[] = {'+', '-', '*', '/'};
    std::string text;
    const int terms = 1 + pick(random) % 4;
    for (int i = 0; i < terms; ++i) {
        if (i > 0) text += kOperators[pick(random) % 4];
        if (pick(random) < 3) text += '-';
        if (depth < 4 && pick(random) < 8) {
            if (pick(random) == 0)
                text += randomNumber(random);  // "5(": a number against the bracket
            text += '(' + randomBracketed(random, depth + 1);
            if (pick(random) != 0) text += ')';
        } else {
            text += pick(random) < 10 ? randomChain(random) : randomNumber(random);
        }
        if (pick(random) == 0) text += pick(random) < 10 ? ")" : "(";
    }
    return text;
}

TEST(BracketChains, GiveTheSameTextAsTheSteps) {
    std::mt19937 random(20261213);
    int shortcuts = 0;
    const int formulas = 1500;
    for (int i = 0; i < formulas; ++i) {
        const std::string formula = randomBracketed(random, 0);
        RecordingEvalHost stepHost;
        const GrabEvaluation steps = evaluateGrabFormula(formula, stepHost, GrabPath::StepByStep);
        RecordingEvalHost fastHost;
        const GrabEvaluation fast = evaluateGrabFormula(formula, fastHost, GrabPath::Fastest);
        ASSERT_EQ(fast.finalText, steps.finalText) << formula;
        ASSERT_EQ(fast.steps, steps.steps) << formula;
        ASSERT_EQ(fast.outcome, steps.outcome) << formula;
        ASSERT_EQ(fast.displayText, steps.displayText) << formula;
        ASSERT_EQ(fastHost.divisionsByZero, stepHost.divisionsByZero) << formula;
        ASSERT_EQ(fastHost.boxes, stepHost.boxes) << formula;
        shortcuts += fast.tookChainShortcut;
    }
    EXPECT_GT(shortcuts, formulas / 2);
}

TEST(BracketChains, StopBeforeAStepTheyCannotTake) {
    const struct {
        const char* text;
        const char* left;
        int steps;
        bool settled;
    } cases[] = {
        {"(1+2)*(3+4)", "21", 3, true},
        {"((5))", "((5))", 0, true},  // no operator: the loop never starts
        {"(1+1)+2(3)", "2+2(3)", 1, false},
        {"(1+1)+(2^2)", "(1+1)+(2^2)", 0, false},  // a power: not for the shortcut
        {"(1+2", "(1+2", 0, false},
        {"1+2)+(3", "1+2)+(3", 0, false},
        {"(1/0)+((7))", "7", 4, true},
    };
    for (const auto& c : cases) {
        const ChainsReduction reduction = reduceBracketChains(c.text, 1000);
        EXPECT_EQ(reduction.text, c.left) << c.text;
        EXPECT_EQ(reduction.steps, c.steps) << c.text;
        EXPECT_EQ(reduction.settled, c.settled) << c.text;
    }
    EXPECT_EQ(reduceBracketChains("(1+1)+(1+1)", 2).text, "2+2");
    EXPECT_EQ(reduceBracketChains("(1+1)+(1+1)", 1).text, "2+(1+1)");
}

TEST(OperatorChain, RefusesWhatIsNoPlainChain) {
    for (const char* text : {"(1+2)", "1++2", "1---2", "--1+2", "1+", "2^3", "1.2.3+1", ".+1",
                             "SIN(1)+1", "1,5+2", "1E4932*10", "1E+-5+1", "1E5E3"}) {
        EXPECT_FALSE(reduceOperatorChain(text)) << text;
    }
    const auto single = reduceOperatorChain("-007");
    ASSERT_TRUE(single);
    EXPECT_EQ(single->text, "-007");
    EXPECT_EQ(single->steps, 0);
}

}  // namespace
}  // namespace orv
