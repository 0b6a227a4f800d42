#include "formula/operator_chain.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "number/number_scan.h"
#include "number/number_text.h"
#include "number/sum_rounding.h"

namespace orv {

namespace {

bool isOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

struct Chain {
    std::vector<Real> numbers;
    std::vector<char> operators;  // operators[i] stands between numbers[i] and numbers[i + 1]
};

// An optional "-" and a number, starting at `at`.
std::optional<Real> readNumber(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    if (at < text.size() && text[at] == '-') ++at;
    const std::size_t digits = at;
    at = numberEnd(text, digits);
    if (at == digits) return std::nullopt;
    return parseNumber(text.substr(start, at - start));
}

std::optional<Chain> parseChain(std::string_view text) {
    Chain chain;
    std::size_t at = 0;
    for (;;) {
        const auto number = readNumber(text, at);
        if (!number) return std::nullopt;
        chain.numbers.push_back(*number);
        if (at == text.size()) return chain;
        if (!isOperator(text[at])) return std::nullopt;
        chain.operators.push_back(text[at++]);
    }
}

// Carries out one operation as a step does and writes the value back as text.
class Stepper {
public:
    // False when the step would fail or leave a text no later step can read.
    bool apply(Real left, char op, Real right) {
        Real value = 0;
        switch (op) {
            case '+':
                value = roundedSum(left, right);
                break;
            case '-':
                value = roundedSum(left, -right);
                break;
            case '*':
                value = left * right;
                break;
            default:
                if (right == 0)
                    ++divisionsByZero;
                else
                    value = left / right;
        }
        if (!std::isfinite(value)) return false;
        text = formatValue(value);
        // Rounded to 15 digits, a value at the very top of the range may
        // write a text beyond it, which the next step cannot read.
        const auto written = parseNumber(text);
        if (!written) return false;
        result = *written;
        ++steps;
        return true;
    }

    std::string text;
    Real result = 0;
    int steps = 0;
    int divisionsByZero = 0;
};

}  // namespace

std::optional<ChainReduction> reduceOperatorChain(std::string_view text) {
    const auto chain = parseChain(text);
    if (!chain) return std::nullopt;
    if (chain->operators.empty()) return ChainReduction{std::string(text), 0, 0};
    Stepper stepper;
    // Products and quotients first, each run of them from the left; the terms
    // they leave keep their places between the "+" and "-".
    std::vector<Real> terms{chain->numbers.front()};
    std::vector<char> termOperators;
    for (std::size_t i = 0; i < chain->operators.size(); ++i) {
        const char op = chain->operators[i];
        const Real right = chain->numbers[i + 1];
        if (op == '*' || op == '/') {
            if (!stepper.apply(terms.back(), op, right)) return std::nullopt;
            terms.back() = stepper.result;
        } else {
            termOperators.push_back(op);
            terms.push_back(right);
        }
    }
    Real sum = terms.front();
    for (std::size_t i = 0; i < termOperators.size(); ++i) {
        if (!stepper.apply(sum, termOperators[i], terms[i + 1])) return std::nullopt;
        sum = stepper.result;
    }
    return ChainReduction{stepper.text, stepper.steps, stepper.divisionsByZero};
}

}  // namespace orv
