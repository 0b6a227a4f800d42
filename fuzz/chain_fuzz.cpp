// Every chain of + - * / over plain numbers, stepped as the calculator steps
// it, against exact fractions: the same order (each * or / from the left,
// then each + or - from the left), each result rounded as the display form
// rounds it (18 significant digits ties to even, then 15 decimals half up,
// away from zero; below 0.0001 15 significant digits half up), each sum or
// difference first rounded to the 18th digit of its larger operand. The calculator computes in 80
// bits, so where its value and the exact one may straddle a rounding boundary either side is right;
// the reference keeps the interval of values it may show.
#include <gmpxx.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formula/eval_formula.h"
#include "formula/grab.h"
#include "formula/panel.h"
#include "fuzz/fuzz_support.h"
#include "headless/recording_eval_host.h"

namespace {

mpq_class power10(int n) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, static_cast<unsigned long>(n < 0 ? -n : n));
    return n < 0 ? mpq_class(1, 1) / mpq_class(p) : mpq_class(p);
}

// Rounds a non-negative q * scale to a whole number.
mpz_class roundScaled(const mpq_class& q, const mpq_class& scale, bool tiesToEven) {
    const mpq_class x = q * scale;
    mpz_class whole = x.get_num() / x.get_den();  // truncates; x >= 0
    const mpq_class rest = x - mpq_class(whole);
    const int half = cmp(rest, mpq_class(1, 2));
    if (half > 0 || (half == 0 && (!tiesToEven || whole % 2 != 0))) ++whole;
    return whole;
}

// 10^exponent <= m < 10^(exponent + 1), m > 0.
int decimalExponent(const mpq_class& m) {
    int exponent = 0;
    while (m >= power10(exponent + 1)) ++exponent;
    while (m < power10(exponent)) --exponent;
    return exponent;
}

// The value the display form writes for q.
mpq_class displayRounded(const mpq_class& q) {
    if (q == 0) return q;
    const bool negative = q < 0;
    const mpq_class m = negative ? mpq_class(-q) : q;
    const int exponent = decimalExponent(m);
    const mpq_class scale18 = power10(17 - exponent);
    const mpq_class r18 = mpq_class(roundScaled(m, scale18, true)) / scale18;
    // Below 0.0001 the general form keeps 15 significant digits.
    const mpq_class scale15 = r18 < power10(-4) ? power10(14 - decimalExponent(r18)) : power10(15);
    const mpq_class r = mpq_class(roundScaled(r18, scale15, false)) / scale15;
    return negative ? mpq_class(-r) : r;
}

// The values a term may hold: the reference keeps an interval, since the
// calculator's 80-bit arithmetic may land on either side of a rounding
// boundary that the exact value lies near.
struct Interval {
    mpq_class lo, hi;
};

mpq_class magnitude(const mpq_class& lo, const mpq_class& hi) {
    const mpq_class a = abs(lo), b = abs(hi);
    return a > b ? a : b;
}

// Every value an 80-bit a op b may show, a and b taken anywhere in their
// intervals. The operands were read into 64-bit mantissas and the result
// rounded to one: a few units of 2^-64 of the result for * and /, but of the
// operands for + and -, where cancellation leaves the operands' error in a
// much smaller result. Rounding keeps the order, so rounding the ends is
// enough. None when a divisor may or may not be 0.
std::optional<Interval> combine(char op, const Interval& a, const Interval& b) {
    mpq_class lo, hi, size;
    mpq_class sumRounding = 0;
    if (op == '+' || op == '-') {
        lo = op == '+' ? mpq_class(a.lo + b.lo) : mpq_class(a.lo - b.hi);
        hi = op == '+' ? mpq_class(a.hi + b.hi) : mpq_class(a.hi - b.lo);
        size = magnitude(a.lo, a.hi) + magnitude(b.lo, b.hi);
        // The sum is rounded to a multiple of 10^(e - 17), e the larger
        // operand's exponent: one unit of it either way is possible.
        const mpq_class larger = std::max(magnitude(a.lo, a.hi), magnitude(b.lo, b.hi));
        if (larger != 0) sumRounding = power10(decimalExponent(larger) - 17);
    } else if (op == '/' && b.lo == 0 && b.hi == 0) {
        return Interval{0, 0};  // the steps write a quotient of 0
    } else {
        if (op == '/' && b.lo <= 0 && b.hi >= 0) return std::nullopt;
        std::vector<mpq_class> corners;
        for (const mpq_class& x : {a.lo, a.hi})
            for (const mpq_class& y : {b.lo, b.hi})
                corners.push_back(op == '*' ? mpq_class(x * y) : mpq_class(x / y));
        lo = *std::min_element(corners.begin(), corners.end());
        hi = *std::max_element(corners.begin(), corners.end());
    }
    size += magnitude(lo, hi);
    const mpq_class error = size / mpq_class(mpz_class(1) << 61) + sumRounding;
    return Interval{displayRounded(lo - error), displayRounded(hi + error)};
}

struct Chain {
    std::string text;
    std::vector<mpq_class> numbers;
    std::vector<char> ops;
};

Chain decode(orv::fuzz::Bytes& in) {
    static const char kOps[] = "+-*/";
    Chain chain;
    const int count = 1 + in.byte() % 8;
    const bool negativeStart = in.byte() & 1;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            chain.ops.push_back(kOps[in.byte() % 4]);
            chain.text += chain.ops.back();
        }
        // A whole part of up to 7 digits, then up to 6 decimals.
        const std::uint8_t shape = in.byte();
        std::string digits;
        const int whole = 1 + shape % 7, decimals = (shape >> 3) % 7;
        for (int d = 0; d < whole + decimals; ++d)
            digits += static_cast<char>('0' + in.byte() % 10);
        std::string number = digits.substr(0, whole);
        if (decimals) number += "." + digits.substr(whole);
        chain.text += number;
        mpq_class value(mpz_class(digits, 10), mpz_class(power10(decimals)));
        value.canonicalize();
        chain.numbers.push_back(value);
    }
    if (negativeStart) {
        chain.text.insert(chain.text.begin(), '-');
        chain.numbers[0] = -chain.numbers[0];
    }
    return chain;
}

// The values the chain may end on; none when a step reaches 10^18, where the
// display form turns general and drops digits, or divides by what may be 0.
std::optional<Interval> reference(const Chain& chain) {
    std::vector<Interval> terms;
    for (const mpq_class& n : chain.numbers) terms.push_back({n, n});
    std::vector<char> ops = chain.ops;
    const mpq_class top = power10(18);
    auto step = [&](std::size_t i) {
        const auto r = combine(ops[i], terms[i], terms[i + 1]);
        if (!r || abs(r->lo) >= top || abs(r->hi) >= top) return false;
        terms[i] = *r;
        terms.erase(terms.begin() + static_cast<std::ptrdiff_t>(i) + 1);
        ops.erase(ops.begin() + static_cast<std::ptrdiff_t>(i));
        return true;
    };
    for (std::size_t i = 0; i < ops.size();) {
        if (ops[i] != '*' && ops[i] != '/') {
            ++i;
        } else if (!step(i)) {
            return std::nullopt;
        }
    }
    while (!ops.empty())
        if (!step(0)) return std::nullopt;
    return terms[0];
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const orv::fuzz::CpuTimeLimit limit;
    orv::fuzz::Bytes in(data, size);
    const Chain chain = decode(in);
    const std::optional<Interval> expected = reference(chain);
    if (!expected) return 0;

    orv::RecordingEvalHost host;
    std::string text = chain.text;
    for (int steps = 0; orv::hasOperator(text) && steps < orv::kPanelStepLimit; ++steps)
        text = orv::EvalFormula(text, false, host);
    // The exact decimal the text writes, an exponent part included.
    std::string digits = text;
    int exponent = 0;
    if (const auto mark = digits.find('E'); mark != std::string::npos) {
        exponent = std::stoi(digits.substr(mark + 1));
        digits.erase(mark);
    }
    const auto point = digits.find('.');
    int decimals = 0;
    if (point != std::string::npos) {
        decimals = static_cast<int>(digits.size() - point - 1);
        digits.erase(point, 1);
    }
    mpz_class numerator;
    orv::fuzz::check(!digits.empty() && numerator.set_str(digits, 10) == 0,
                     "a chain ended on no plain number", chain.text + " -> " + text);
    mpq_class got = mpq_class(numerator) * power10(exponent - decimals);
    got.canonicalize();
    orv::fuzz::check(expected->lo <= got && got <= expected->hi,
                     "a chain differs from exact fractions",
                     chain.text + " -> " + text + " (exact: " + expected->lo.get_str() + " to " +
                         expected->hi.get_str() + ")");

    // The grab's shortcut ends on the same text.
    orv::RecordingEvalHost grabHost;
    const orv::GrabEvaluation grab = orv::evaluateGrabFormula(chain.text, grabHost);
    orv::fuzz::check(grab.finalText == text, "the grab's shortcut differs from the steps",
                     chain.text + " -> " + grab.finalText + " / " + text);
    return 0;
}
