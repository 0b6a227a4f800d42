// The panels' operations on the calculator, driven the way the window drives
// them: the formula panel's fields, step box and compute button one at a
// time, and the income-tax panel's compute button with its failure.
#include <gtest/gtest.h>

#include "calculator_rig.h"

namespace orv {
namespace {

using testing::ScientificRig;

TEST(FormulaPanel, StepModeTakesOneStepPerClickAndShowsOnlyTheNumber) {
    ScientificRig rig;
    rig.keys("setp_gs=1 input_gs=1+2*3 SpeedButton3");
    EXPECT_EQ(rig.s().panelOutput, "1+6");
    EXPECT_EQ(rig.face.display(), "0.") << "a step that is no number leaves the display";
    rig.keys("SpeedButton3");
    EXPECT_EQ(rig.s().panelOutput, "7");
    EXPECT_EQ(rig.face.display(), "7");
    EXPECT_EQ(rig.s().entryText, "7");
}

// Which text the next click starts from, after each kind of change.
TEST(FormulaPanel, EachFieldDecidesWhereTheNextComputationStarts) {
    struct Case {
        const char* keys;
        const char* formula;  // panelFormula afterwards
    };
    const Case cases[] = {
        {"setp_gs=1 input_gs=1+2*3 SpeedButton3", "1+6"},
        {"setp_gs=1 input_gs=1+2*3 SpeedButton3 input_gs=4*5", "4*5"},
        {"setp_gs=1 input_gs=1+2*3 SpeedButton3 out_gs=", "1+2*3"},
        {"setp_gs=1 input_gs=1+2*3 SpeedButton3 out_gs=8-1", "8-1"},
        {"setp_gs=1 input_gs=1+2*3 SpeedButton3 setp_gs=0", "1+2*3"},
    };
    for (const Case& c : cases) {
        ScientificRig rig;
        rig.keys(c.keys);
        EXPECT_EQ(rig.s().panelFormula, c.formula) << c.keys;
    }
}

TEST(FormulaPanel, AnEditedResultIsWhatTheNextClickComputes) {
    ScientificRig rig;
    rig.keys("input_gs=1+2 out_gs=5*5 SpeedButton3");
    EXPECT_EQ(rig.face.display(), "25");
    EXPECT_EQ(rig.s().panelInput, "1+2");
}

TEST(IncomeTaxPanel, ComputesOrShowsTheErrorTextInBothFields) {
    ScientificRig rig;
    const IncomeTaxTexts texts = rig.calc.computeIncomeTax("5000", "1600", "400");
    EXPECT_EQ(texts.payAfterTax, "4675");
    EXPECT_EQ(texts.tax, "325");
    const IncomeTaxTexts failed = rig.calc.computeIncomeTax("1E308", "-1E308", "");
    EXPECT_EQ(failed.payAfterTax, kErrorText);
    EXPECT_EQ(failed.tax, kErrorText);
    EXPECT_EQ(rig.face.display(), "0.") << "the calculator's own number is never touched";
}

}  // namespace
}  // namespace orv
