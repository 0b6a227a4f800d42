#include "formula/eval_formula.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless/recording_eval_host.h"
#include "number/number_text.h"

namespace orv {
namespace {

// Each box as its caption and text, the way the user reads it.
std::vector<std::string> boxesOf(const RecordingEvalHost& host) {
    std::vector<std::string> boxes;
    for (size_t i = 0; i < host.boxes.size(); ++i)
        boxes.push_back(host.captions[i] + " " + host.boxes[i]);
    return boxes;
}

// Steps until the text no longer changes (the panel's way of finishing).
std::vector<std::string> stepsOf(std::string text, EvalHost& host) {
    std::vector<std::string> steps;
    for (int i = 0; i < 64; ++i) {
        std::string next = EvalFormula(text, true, host);
        if (next == text) break;
        steps.push_back(next);
        text = next;
    }
    return steps;
}

std::string reduced(const std::string& text, bool degrees = true) {
    RecordingEvalHost host(degrees);
    const auto steps = stepsOf(text, host);
    return steps.empty() ? text : steps.back();
}

const std::string kBox = std::string(kErrorCaption) + " " + kInvalidInputMessage;

TEST(EvalFormula, WorkedExampleInDegreesTakesSixSteps) {
    RecordingEvalHost host;
    const std::vector<std::string> expected = {
        "2+8/49+0.017452406437284+SQRT(2.23606797749979,3)*2",
        "2+0.163265306122449+0.017452406437284+1.307660486011831*2",
        "2+0.163265306122449+0.017452406437284+2.615320972023662",
        "2.163265306122449+0.017452406437284+2.615320972023662",
        "2.180717712559733+2.615320972023662",
        "4.796038684583395",
    };
    EXPECT_EQ(stepsOf("2+(18-10)/7^2+sin(1)+sqrt(sqrt(5),3)*2", host), expected);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_GT(host.eventsProcessed, 0) << "the search back for \"(\" lets events run";
}

TEST(EvalFormula, SingleSteps) {
    struct Case {
        const char* text;
        const char* next;
    };
    const Case cases[] = {
        {"1+2*3", "1+6"},
        {"2-(-3)", "2--3"},
        {"2--3", "5"},
        {"sin(1+2)*2", "SIN(3)*2"},  // a bracket after a name keeps its brackets
        {"(1+2*3)", "(1+6)"},        // still more than one number
        {"(-4)", "-4"},
        {"2^3^2", "8^2"},
        {"3*-2^2", "12"},  // the power, then the operator of the same step
        {"1-2^2", "-3"},   // that "-" subtracts: it follows a digit
        {"12", "12"},
        {"-5", "-5"},
        {"(5", "(5"},  // an unclosed bracket is left alone
        {"sqrt( 2 )", "1.414213562373095"},
        {"2.^3", "2.^3"},  // no power without a digit before "^"
        {"SQRT(1,2,3)", "SQRT(1,2,3)"},
    };
    for (const Case& c : cases) {
        RecordingEvalHost host;
        EXPECT_EQ(EvalFormula(c.text, true, host), c.next) << c.text;
        EXPECT_TRUE(host.boxes.empty()) << c.text;
    }
}

TEST(EvalFormula, ReducesToNumbers) {
    struct Case {
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {"1+2*3", "7"},
        {"1/3*3", "0.999999999999999"},  // 1/3 is written back with 15 decimals
        {"-5+-3", "-8"},
        {"-(2+3)", "-5"},
        {"2^3^2", "64"},
        {"-2^2", "4"},
        {"(1+2)-2^2", "-1"},
        {"2^-2", "0.25"},
        {"-2^3", "-8"},
        {"sin(1+2)*2", "0.104671912485888"},
        {"SQRT(16)", "4"},
        {"SQRT(-8,3)", "2"},
        {"SQRT(8,-3)", "0.5"},
        {"COTA(0)", "90"},
        {"sina(0.5)", "30"},
        {"cos(60)", "0.5"},
        {"tan(45)", "1"},
        {"LN(-1)", "0"},
        {"lg(1000)", "3"},
        {"abs(-2.5)", "2.5"},
        {"SECA(0)", "INF"},
        {"CSCA(0)", "INF"},
        {"5.5-2*3", "-0.5"},
        {"1-5-2", "-6"},
        {"2*-3+1", "-5"},
        {"8/-0.5", "-16"},
    };
    for (const Case& c : cases) EXPECT_EQ(reduced(c.text), c.result) << c.text;
}

TEST(EvalFormula, RadiansWhenTheHostSaysSo) {
    EXPECT_EQ(reduced("sin(1)", false), "0.841470984807897");
    EXPECT_EQ(reduced("COTA(0)", false), "1.570796326794897");
    EXPECT_EQ(reduced("tana(1)", false), "0.785398163397448");
}

TEST(EvalFormula, FailuresGiveTheInvalidTextAndABoxWhenAsked) {
    const char* failing[] = {"LN(0)",      "COT(0)", "CSC(0)",    "SINA(2)", "SECA(0.5)",
                             "SIN(1.2.3)", "SIN()",  "-8^0.5",    "0^-1",    "5*",
                             "+5",         "2+*3",   "SQRT(8,0)", "5)",      "9^99999"};
    for (const char* text : failing) {
        RecordingEvalHost quiet;
        EXPECT_EQ(EvalFormula(text, false, quiet), kInvalidExpression) << text;
        EXPECT_TRUE(quiet.boxes.empty()) << text;
        RecordingEvalHost loud;
        EXPECT_EQ(EvalFormula(text, true, loud), kInvalidExpression) << text;
        EXPECT_EQ(boxesOf(loud), std::vector<std::string>{kBox}) << text;
    }
}

// Whole turns drop out of a degree count before the conversion, however
// large the count: no overflow, no NaN text, the angle it stands for.
TEST(EvalFormula, DegreeArgumentsOfAnySizeAreReducedByWholeTurns) {
    const std::string huge(4932, '9');
    for (const char* name : {"SIN(", "COS(", "TAN(", "COT(", "SEC(", "CSC("}) {
        RecordingEvalHost host;
        const std::string result = EvalFormula(name + huge + ")", true, host);
        EXPECT_TRUE(parseNumber(result)) << name << " gives " << result;
        EXPECT_TRUE(host.boxes.empty()) << name;
    }
    EXPECT_EQ(reduced("SIN(4000000000)"), "0.642787609686539");
    EXPECT_EQ(reduced("COS(-3600000000060)"), "0.5");
    EXPECT_EQ(reduced("TAN(450)"), reduced("TAN(90)")) << "a turn more is the same angle";
}

TEST(EvalFormula, ImplicitMultiplicationBeforeABracketFailsWithoutABox) {
    RecordingEvalHost host;
    EXPECT_EQ(EvalFormula("5(2)", true, host), kInvalidExpression);
    EXPECT_TRUE(host.boxes.empty());
}

TEST(EvalFormula, FailureInsideABracketIsReportedByTheInnerStepAndKept) {
    RecordingEvalHost host;
    // Two minus signs: the root pass refuses the list, the bracket step then
    // evaluates "8,-3", which fails.
    EXPECT_EQ(EvalFormula("SQRT(8,-3)-1", false, host), "SQRT(无效的表达式!)-1");
    EXPECT_EQ(boxesOf(host), std::vector<std::string>{kBox});
    EXPECT_EQ(EvalFormula("SQRT(无效的表达式!)-1", false, host), "SQRT(无效的表达式!)-1");
}

TEST(EvalFormula, DivisionByZeroResetsTheCalculatorAndGoesOnWithZero) {
    RecordingEvalHost host;
    EXPECT_EQ(EvalFormula("1/0+5", true, host), "0+5");
    EXPECT_EQ(host.divisionsByZero, 1);
    EXPECT_EQ(EvalFormula("7/-0", true, host), "0");
    EXPECT_EQ(host.divisionsByZero, 2);
    EXPECT_TRUE(host.boxes.empty());
}

// The absent operator ranks after a present one however far right it stands.
TEST(EvalFormula, OperatorsFarIntoALongTextAreFound) {
    const std::string longOne = "1." + std::string(300, '0');
    EXPECT_EQ(reduced(longOne + "*3"), "3");
    EXPECT_EQ(reduced(longOne + "/4"), "0.25");
    EXPECT_EQ(reduced(longOne + "+2"), "3");
    EXPECT_EQ(reduced(longOne + "-2"), "-1");
    EXPECT_EQ(reduced("-" + longOne + "-2"), "-3");
}

TEST(EvalFormula, PowersFollowThePowerRule) {
    EXPECT_EQ(reduced("5^0"), "1");
    EXPECT_EQ(reduced("0^3"), "0");
    EXPECT_EQ(reduced("-3^3"), "-27");
    EXPECT_EQ(reduced("1.1^2"), "1.21");
    EXPECT_EQ(reduced("4^0.5"), "2");
    EXPECT_EQ(reduced("0.5^100000"), "0");  // underflows to 0 on the way
}

// Values of 10^18 and more come back from a step in exponent form; the next
// step must read each as one number, wherever a number stands.
TEST(EvalFormula, ExponentFormIsOneNumber) {
    struct Case {
        const char* text;
        const char* result;
    };
    const Case cases[] = {
        {"1.84467440737096E19*2", "3.68934881474192E19"},
        {"1E18+1", "1E18"},
        // a difference keeps 18 significant digits of its larger operand
        {"1E18-1", "1E18"},
        {"1E17-1", "99999999999999999"},
        {"1.97926189010501E4930*10", "1.97926189010501E4931"},
        {"1E19-1E19", "0"},
        {"-1E18-1E18", "-2E18"},
        {"3*-1.5E18", "-4.5E18"},
        {"2E5/4", "50000"},
        {"1E-7+1", "1.0000001"},
        {"1E-7-2", "-1.9999999"},
        {"5-1E-1", "4.9"},
        {"2e+3*1", "2000"},
        {"2E3^2", "4000000"},
        {"2^1E1", "1024"},
        {"2E-1^-1", "5"},
        {"SQRT(1E-6)", "0.001"},
        {"SQRT(8E3,3)", "20"},
        {"SQRT(1E4,-2)", "0.01"},
        {"SIN(3E1)", "0.5"},
        {"lg(1e100)", "100"},
        {"ABS(-2.5E20)", "2.5E20"},
        {"(1E18+1E18)*2", "4E18"},
        {"(1E-2)*3", "0.03"},
        {"sin(1E1+2E1)*2", "1"},
        {"SEC(0)+SECA(1)", "1"},  // names with an "E" are no exponents
        {"SEC(6E1)*SECA(2E0)", "120"},
    };
    for (const Case& c : cases) EXPECT_EQ(reduced(c.text), c.result) << c.text;
}

TEST(EvalFormula, ExponentFormBeyondTheRangeFails) {
    for (const char* text : {"1E4932*10", "1E5000+1", "SIN(1E5000)", "2^1E5000", "1E4931^2"}) {
        EXPECT_EQ(reduced(text), kInvalidExpression) << text;
    }
}

TEST(HasOperator, LeadingMinusIsASign) {
    EXPECT_FALSE(hasOperator("-5"));
    EXPECT_FALSE(hasOperator("5"));
    EXPECT_FALSE(hasOperator(""));
    EXPECT_FALSE(hasOperator(kInvalidExpression));
    EXPECT_TRUE(hasOperator("--5"));
    EXPECT_TRUE(hasOperator("5-3"));
    EXPECT_TRUE(hasOperator("-5+3"));
    EXPECT_TRUE(hasOperator("2*3"));
    EXPECT_TRUE(hasOperator("2/3"));
    // The sign of an exponent part is no operator.
    EXPECT_FALSE(hasOperator("1E-7"));
    EXPECT_FALSE(hasOperator("-1.5E+20"));
    EXPECT_TRUE(hasOperator("1E-7-1"));
    EXPECT_TRUE(hasOperator("1E5+1"));
    EXPECT_TRUE(hasOperator("E-5"));
}

}  // namespace
}  // namespace orv
