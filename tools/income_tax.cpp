#include "tools/income_tax.h"

#include <array>
#include <cmath>
#include <limits>

#include "number/number_text.h"

namespace orv {
namespace {

struct Bracket {
    Real upTo;  // inclusive upper bound of the taxable amount
    Real rate;
    Real quickDeduction;
};

constexpr Real kNoBound = std::numeric_limits<Real>::infinity();

constexpr std::array kBrackets{
    Bracket{500, 0.05L, 0},      Bracket{2000, 0.10L, 25},      Bracket{5000, 0.15L, 125},
    Bracket{20000, 0.20L, 375},  Bracket{40000, 0.25L, 1375},   Bracket{60000, 0.30L, 3375},
    Bracket{80000, 0.35L, 6375}, Bracket{100000, 0.40L, 10375}, Bracket{kNoBound, 0.45L, 15375},
};

// A field that is no number counts as 0, as the panel always read it; a
// number the double cannot hold is no 0, and computing with 0 instead would
// show a tax for another salary.
double fieldValue(std::string_view text) {
    if (!parseNumber(text)) return 0;
    const std::optional<double> amount = taxFieldAmount(text);
    if (!amount) throw CalcFailure("amount beyond the double range");
    return *amount;
}

}  // namespace

std::optional<double> taxFieldAmount(std::string_view text) {
    const std::optional<Real> number = parseNumber(text);
    if (!number) return std::nullopt;
    const double value = static_cast<double>(*number);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double taxOnTaxableAmount(double taxable) {
    const Real t = taxable < 0 ? 0 : taxable;
    for (const Bracket& b : kBrackets) {
        if (t <= b.upTo) return static_cast<double>(t * b.rate - b.quickDeduction);
    }
    throw CalcFailure("taxable amount is not a number");
}

IncomeTax computeIncomeTax(double salary, double base, double otherDeductions) {
    // The differences are taken in 80-bit like all arithmetic here, and only
    // the taxable amount is held as a double: rounding each difference to a
    // double first can land a huge amount in the neighbouring double.
    const double taxable =
        static_cast<double>((static_cast<Real>(salary) - base) - otherDeductions);
    if (!std::isfinite(taxable)) throw CalcFailure("taxable amount overflows");
    // A finite taxable amount keeps the tax and the pay finite as well.
    const double tax = taxOnTaxableAmount(taxable);
    return {static_cast<Real>(salary) - tax, tax};
}

IncomeTaxTexts computeIncomeTaxTexts(std::string_view salary, std::string_view base,
                                     std::string_view otherDeductions) {
    const IncomeTax result =
        computeIncomeTax(fieldValue(salary), fieldValue(base), fieldValue(otherDeductions));
    return {formatGeneral(result.payAfterTax), formatGeneral(result.tax)};
}

}  // namespace orv
