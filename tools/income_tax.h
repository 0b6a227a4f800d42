#pragma once
// Personal income tax on a salary: nine progressive brackets with quick
// deductions, and the pay left after the tax.
#include <optional>
#include <string>
#include <string_view>

#include "number/real.h"

namespace orv {

// The default tax-free base, shown when no base is stored.
inline constexpr std::string_view kDefaultTaxBase = "1600";

// Tax on a taxable amount (below zero counts as zero); an amount exactly on a
// bound belongs to the lower bracket. The bracket formula runs in 80-bit and
// its result is held as a double, as the panel always held it.
double taxOnTaxableAmount(double taxable);

struct IncomeTax {
    Real payAfterTax;  // salary - tax, the 80-bit difference of the two doubles
    double tax;
};

// Amounts are 64-bit doubles. Throws CalcFailure when the taxable amount leaves
// the double range (a salary near the top of it with a large negative base).
IncomeTax computeIncomeTax(double salary, double base, double otherDeductions);

// The amount an input field's text holds: nullopt when the text is not a number
// (an empty one included) or lies beyond the double range.
std::optional<double> taxFieldAmount(std::string_view text);

// The panel's texts: the three input fields as typed, where a text that is not
// a number (an empty one included) counts as 0; the two output fields in the
// general 15-digit form. Throws CalcFailure as computeIncomeTax does, and for
// a number beyond the double range.
struct IncomeTaxTexts {
    std::string payAfterTax;
    std::string tax;
};
IncomeTaxTexts computeIncomeTaxTexts(std::string_view salary, std::string_view base,
                                     std::string_view otherDeductions);

}  // namespace orv
