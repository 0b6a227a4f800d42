#include "tools/income_tax.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "number/number_text.h"

namespace orv {
namespace {

struct TaxCase {
    const char* salary;
    const char* base;
    const char* other;
    const char* pay;
    const char* tax;
};

void expectTexts(const TaxCase& c) {
    SCOPED_TRACE(std::string(c.salary) + " / " + c.base + " / " + c.other);
    const IncomeTaxTexts texts = computeIncomeTaxTexts(c.salary, c.base, c.other);
    EXPECT_EQ(texts.payAfterTax, c.pay);
    EXPECT_EQ(texts.tax, c.tax);
}

TEST(IncomeTax, PanelExamples) {
    const TaxCase cases[] = {
        {"5000", "1600", "", "4615", "385"},    {"3000", "1600", "", "2885", "115"},
        {"2100", "1600", "", "2075", "25"},     {"2101", "1600", "", "2075.9", "25.1"},
        {"1000", "1600", "", "1000", "0"},      {"121600", "1600", "", "82975", "38625"},
        {"5000", "1600", "400", "4675", "325"},
    };
    for (const TaxCase& c : cases) expectTexts(c);
}

// Each bound, and one unit on either side: the quick deductions make the tax
// continuous at a bound, so only the neighbours tell a wrong bracket apart.
TEST(IncomeTax, EveryBracketAndItsBounds) {
    const struct {
        double taxable;
        const char* tax;
    } cases[] = {
        {0, "0"},          {1, "0.05"},          {499, "24.95"},
        {500, "25"},       {501, "25.1"},        {1999, "174.9"},
        {2000, "175"},     {2001, "175.15"},     {4999, "624.85"},
        {5000, "625"},     {5001, "625.2"},      {19999, "3624.8"},
        {20000, "3625"},   {20001, "3625.25"},   {39999, "8624.75"},
        {40000, "8625"},   {40001, "8625.3"},    {59999, "14624.7"},
        {60000, "14625"},  {60001, "14625.35"},  {79999, "21624.65"},
        {80000, "21625"},  {80001, "21625.4"},   {99999, "29624.6"},
        {100000, "29625"}, {100001, "29625.45"}, {1e6, "434625"},
        {-5, "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taxable);
        const double salary = c.taxable + 1600;
        const IncomeTax result = computeIncomeTax(salary, 1600, 0);
        EXPECT_EQ(formatGeneral(result.tax), c.tax);
        EXPECT_EQ(result.tax, taxOnTaxableAmount(c.taxable));
        EXPECT_EQ(result.payAfterTax, static_cast<Real>(salary) - result.tax);
    }
}

TEST(IncomeTax, FieldsThatAreNotNumbersCountAsZero) {
    const TaxCase cases[] = {
        {"", "1600", "", "0", "0"},
        {"abc", "1600", "", "0", "0"},
        {"400", "", "", "380", "20"},
        {"400", "x", "y", "380", "20"},
        {"2000", "1600", "1,000", "1980", "20"},
        {"-300", "1600", "", "-300", "0"},
        {"2500.5", "1600", "100.5", "2445.5", "55"},
    };
    for (const TaxCase& c : cases) expectTexts(c);
}

// Read as 0 they would show the tax of another salary.
TEST(IncomeTax, NumbersBeyondTheDoubleRangeGiveNoResult) {
    for (const char* huge : {"1E400", "-1E4932"}) {
        EXPECT_THROW(computeIncomeTaxTexts(huge, "1600", ""), CalcFailure) << huge;
        EXPECT_THROW(computeIncomeTaxTexts("5000", "1600", huge), CalcFailure) << huge;
    }
}

TEST(IncomeTax, HugeAmountsUseTheExponentForm) {
    expectTexts({"1E20", "0", "", "5.5E19", "4.5E19"});
}

// (S - B) - O is exact in 80-bit (9999999999999998.5) and only then rounded
// to a double; two double subtractions would each round back to 1E16 and
// give the tax 4.49999999998463E15.
TEST(IncomeTax, TaxableAmountIsRoundedToADoubleOnlyOnce) {
    expectTexts({"1E16", "0.75", "0.75", "5.50000000001538E15", "4.49999999998462E15"});
}

TEST(IncomeTax, TaxableAmountBeyondTheDoubleRangeFails) {
    const double top = std::numeric_limits<double>::max();
    EXPECT_THROW(computeIncomeTax(top, -top, 0), CalcFailure);
    EXPECT_THROW(computeIncomeTaxTexts("1E308", "-1E308", ""), CalcFailure);
}

}  // namespace
}  // namespace orv
