#include "formula/panel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/recording_eval_host.h"

namespace orv {
namespace {

// Every box the panel shows is an error box.
void expectErrorCaptions(const RecordingEvalHost& host) {
    EXPECT_EQ(host.captions, std::vector<std::string>(host.boxes.size(), kErrorCaption));
}

PanelFields typed(const std::string& formula) {
    return PanelFields{formula, formula, ""};
}

const char* kExample = "2+(18-10)/7^2+sin(1)+sqrt(sqrt(5),3)*2";

TEST(PanelCleanUp, Table) {
    struct Case {
        const char* typed;
        const char* cleaned;
    };
    const Case cases[] = {
        {"2(3+4)", "2*(3+4)"},
        {"(1+2)3", "(1+2)*3"},
        {"(2)3(4)", "(2)*3*(4)"},
        {"1.(2)", "1.*(2)"},
        {"(( ))", "()"},  // the outer pair only empties through the removal
        {"()()1", "1"},
        {"sin ( 30 )", "sin(30)"},
        {"3〔长度〕*25〔宽度〕+45〔梁东西方向长度〕*25〔个数〕", "3*25+45*25"},
        {"（注解）7", "7"},
        {"（a1）7", "a17"},  // ASCII inside full-width brackets stays
        {"2\t+1", "2\t+1"},  // only the space character goes
    };
    for (const Case& c : cases) EXPECT_EQ(cleanUpFormula(c.typed), c.cleaned) << c.typed;
}

TEST(PanelCleanUp, BracketCountsAndNumberTest) {
    EXPECT_TRUE(bracketsBalanced("(1+(2))"));
    EXPECT_TRUE(bracketsBalanced(")("));  // only the counts matter
    EXPECT_FALSE(bracketsBalanced("(1+2"));
    EXPECT_TRUE(looksLikeNumber("-12.5"));
    EXPECT_TRUE(looksLikeNumber("A5"));  // the first character is never looked at
    EXPECT_FALSE(looksLikeNumber("1+2"));
    EXPECT_FALSE(looksLikeNumber("INF"));
    EXPECT_TRUE(looksLikeNumber("1.5E-7"));
    EXPECT_TRUE(looksLikeNumber("2e5"));
    EXPECT_FALSE(looksLikeNumber("1E-7-1"));
    EXPECT_FALSE(looksLikeNumber("SEC(0)"));
}

TEST(PanelCompute, NormalModeRunsToTheNumberAndStepsItOnceMore) {
    RecordingEvalHost host;
    const PanelRun run = computeFormula(typed(kExample), false, host);
    EXPECT_EQ(run.outcome, PanelOutcome::Number);
    ASSERT_EQ(run.steps.size(), 7u);
    EXPECT_EQ(run.steps[0].to, "2+8/49+0.017452406437284+SQRT(2.23606797749979,3)*2");
    EXPECT_EQ(run.steps[6].from, "4.796038684583395");
    EXPECT_EQ(run.steps[6].to, "4.796038684583395");
    EXPECT_EQ(run.fields.formula, "4.796038684583395");
    EXPECT_EQ(run.fields.result, "4.796038684583395");
    EXPECT_EQ(run.fields.input, kExample);
    EXPECT_DOUBLE_EQ(static_cast<double>(run.value), 4.796038684583395);
    EXPECT_TRUE(host.boxes.empty());
}

TEST(PanelCompute, StepModeTakesOneStepPerClick) {
    RecordingEvalHost host;
    PanelFields fields = typed(kExample);
    std::vector<PanelOutcome> outcomes;
    std::vector<std::string> shown;
    for (int click = 0; click < 7; ++click) {
        const PanelRun run = computeFormula(fields, true, host);
        EXPECT_EQ(run.steps.size(), 1u);
        outcomes.push_back(run.outcome);
        shown.push_back(run.fields.result);
        fields = run.fields;
    }
    const std::vector<PanelOutcome> expected = {PanelOutcome::NoNumber, PanelOutcome::NoNumber,
                                                PanelOutcome::NoNumber, PanelOutcome::NoNumber,
                                                PanelOutcome::NoNumber, PanelOutcome::Number,
                                                PanelOutcome::Number};
    EXPECT_EQ(outcomes, expected);
    EXPECT_EQ(shown[1], "2+0.163265306122449+0.017452406437284+1.307660486011831*2");
    EXPECT_EQ(shown[5], "4.796038684583395");
    EXPECT_EQ(shown[6], "4.796038684583395");
}

TEST(PanelCompute, CleanedFormulasGiveTheirValues) {
    struct Case {
        const char* typed;
        const char* result;
    };
    const Case cases[] = {
        {"2(3+4)", "14"},
        {"(1+2)3", "9"},
        {"3〔长度〕*25〔宽度〕+45〔梁东西方向长度〕*25〔个数〕", "1200"},
        {"（注解）12*2", "24"},
        {"1/0+5", "5"},
        {"1.5E-7*2", "3E-7"},
        {"2e5", "2E5"},
        {"2e5+1", "200001"},
        {"2^64*2", "3.68934881474192E19"},
    };
    for (const Case& c : cases) {
        RecordingEvalHost host;
        const PanelRun run = computeFormula(typed(c.typed), false, host);
        EXPECT_EQ(run.outcome, PanelOutcome::Number) << c.typed;
        EXPECT_EQ(run.fields.formula, c.result) << c.typed;
        EXPECT_TRUE(host.boxes.empty()) << c.typed;
    }
}

TEST(PanelCompute, UnbalancedBracketsStopBeforeComputing) {
    RecordingEvalHost host;
    const PanelRun run = computeFormula(typed("( 1+2"), false, host);
    EXPECT_EQ(run.outcome, PanelOutcome::UnbalancedBrackets);
    EXPECT_TRUE(run.steps.empty());
    EXPECT_EQ(run.fields.formula, "(1+2");
    EXPECT_EQ(host.boxes, std::vector<std::string>{kBracketMessage});
    expectErrorCaptions(host);
}

TEST(PanelCompute, FailingStepEndsWithTheInvalidText) {
    RecordingEvalHost host;
    const PanelRun run = computeFormula(typed("LN(0)+1"), false, host);
    EXPECT_EQ(run.outcome, PanelOutcome::NoNumber);
    EXPECT_EQ(run.fields.result, kInvalidExpression);
    EXPECT_EQ(run.steps.size(), 1u);
    EXPECT_EQ(host.boxes, std::vector<std::string>{kInvalidInputMessage});
    expectErrorCaptions(host);
}

TEST(PanelCompute, FormulaThatNeverReducesStopsAfter256Steps) {
    for (const char* formula : {"ABC", "SECA(0)", "SQRT(8,-3)-1"}) {
        RecordingEvalHost host;
        const PanelRun run = computeFormula(typed(formula), false, host);
        EXPECT_EQ(run.outcome, PanelOutcome::NoNumber) << formula;
        EXPECT_TRUE(run.stepLimitReached) << formula;
        EXPECT_EQ(run.steps.size(), static_cast<size_t>(kPanelStepLimit)) << formula;
        ASSERT_FALSE(host.boxes.empty()) << formula;
        EXPECT_EQ(host.boxes.back(), kNoResultMessage) << formula;
        expectErrorCaptions(host);
    }
}

TEST(PanelCompute, FailureOnTheLastAllowedStepStillGetsTheStepLimitBox) {
    // 255 additions, then the trailing "+" fails on step 256.
    std::string formula = "1";
    for (int i = 0; i < kPanelStepLimit - 1; ++i) formula += "+1";
    formula += "+";
    RecordingEvalHost host;
    const PanelRun run = computeFormula(typed(formula), false, host);
    EXPECT_EQ(run.steps.size(), static_cast<size_t>(kPanelStepLimit));
    EXPECT_EQ(run.steps.back().from, "256+");
    EXPECT_EQ(run.fields.result, kInvalidExpression);
    EXPECT_EQ(run.outcome, PanelOutcome::NoNumber);
    EXPECT_EQ(host.boxes, (std::vector<std::string>{kInvalidInputMessage, kNoResultMessage}));
    expectErrorCaptions(host);
}

TEST(PanelCompute, EmptyTextIsNeverANumber) {
    RecordingEvalHost host;
    EXPECT_EQ(computeFormula(typed(""), false, host).outcome, PanelOutcome::Nothing);

    // Annotations only, or brackets with nothing inside (the clean-up leaves
    // "()" of "(( ))", whose step leaves nothing): nothing to compute, no box,
    // and an earlier result leaves the result field, so the next click
    // starts from the typed text again instead of cycling to the step limit.
    for (const char* formula : {"(( ))", "（注解）", "()"}) {
        for (bool stepMode : {false, true}) {
            const PanelRun run = computeFormula(PanelFields{formula, formula, "5"}, stepMode, host);
            EXPECT_EQ(run.outcome, PanelOutcome::Nothing) << formula;
            EXPECT_LE(run.steps.size(), 1u) << formula;
            EXPECT_EQ(run.fields.result, "") << formula;
            EXPECT_EQ(run.fields.formula, formula) << formula;
        }
    }
    EXPECT_TRUE(host.boxes.empty());

    EXPECT_EQ(computeFormula(typed("-"), false, host).outcome, PanelOutcome::NoNumber);
}

}  // namespace
}  // namespace orv
