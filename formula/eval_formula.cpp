#include "formula/eval_formula.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "formula/formula_functions.h"
#include "number/number_scan.h"
#include "number/number_text.h"
#include "number/power_rule.h"
#include "number/sum_rounding.h"

namespace orv {

namespace {

constexpr std::size_t npos = std::string::npos;
constexpr std::string_view kRootName = "SQRT(";

bool isUpperLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// Characters after which a "-" is the sign of the number that follows rather
// than a subtraction.
bool signMayFollow(char c) {
    return c == '(' || c == '*' || c == '+' || c == '-' || c == '/';
}

std::string withoutSpacesUpperCase(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c == ' ') continue;
        result += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return result;
}

// The first "+" or "-" at or after `from` that is an operator or a number's
// sign, not the sign of an exponent part.
std::size_t findSign(const std::string& text, char sign, std::size_t from) {
    std::size_t at = text.find(sign, from);
    while (at != npos && isExponentSign(text, at)) at = text.find(sign, at + 1);
    return at;
}

std::size_t minusesAfterFirst(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = findSign(text, '-', 1); at != npos; at = findSign(text, '-', at + 1))
        ++count;
    return count;
}

// The leftmost of two positions where either may be absent: an absent
// operator ranks after every present one, however long the text.
std::size_t leftmost(std::size_t a, std::size_t b) {
    return std::min(a, b);  // npos is the largest size_t
}

// Takes in the "-" before a number's run when that "-" is a sign.
std::size_t withSign(const std::string& text, std::size_t start) {
    if (start > 0 && text[start - 1] == '-' && (start == 1 || signMayFollow(text[start - 2])))
        return start - 1;
    return start;
}

// Digits, ".", "," and exponent parts.
bool onlyNumbersAndCommas(std::string_view list) {
    for (std::size_t at = 0; at < list.size();) {
        const std::size_t exponentEnd = exponentPartEnd(list, at);
        if (exponentEnd > at) {
            at = exponentEnd;
            continue;
        }
        if (!isDigitOrPoint(list[at]) && list[at] != ',') return false;
        ++at;
    }
    return true;
}

struct Occurrence {
    std::size_t start;  // of the name
    std::size_t close;  // the ")" that ends its argument
};

// The first occurrence of `name` whose argument holds no "(" before the next
// ")"; none when every occurrence is nested or no ")" follows. The next ")"
// and "(" found for one occurrence still are the next for a later one until
// it passes them, so the text is read once however deep the nesting.
std::optional<Occurrence> innermostCall(const std::string& text, std::string_view name) {
    std::size_t close = 0;
    std::size_t open = 0;
    bool searched = false;
    for (std::size_t at = text.find(name); at != npos; at = text.find(name, at + 1)) {
        const std::size_t argument = at + name.size();
        if (!searched || close < argument) close = text.find(')', argument);
        if (close == npos) return std::nullopt;
        if (!searched || open < argument) open = text.find('(', argument);
        searched = true;
        if (open > close) return Occurrence{at, close};
    }
    return std::nullopt;
}

// A bracket's result keeps its brackets while it is more than one number.
bool needsBrackets(const std::string& result) {
    return result.find_first_of("*/,") != npos || findSign(result, '+', 0) != npos ||
           minusesAfterFirst(result) > 0;
}

// One rewriting step. Failures throw CalcFailure; EvalFormula turns them into
// the invalid-expression text.
class FormulaStep {
public:
    FormulaStep(std::string text, EvalHost& host)
        : text_(withoutSpacesUpperCase(text)), host_(host) {}

    std::string run() {
        for (const FormulaFunction& function : formulaFunctions()) evaluateFunction(function);
        evaluateRoot();
        evaluatePower();
        if (text_.find(')') != npos) return bracketStep();
        return operatorStep();
    }

private:
    void evaluateFunction(const FormulaFunction& function) {
        const auto call = innermostCall(text_, function.name);
        if (!call) return;
        const std::size_t argument = call->start + function.name.size();
        const std::string_view text(text_);
        const std::string_view argumentText = text.substr(argument, call->close - argument);
        if (!isSignedNumberExtent(argumentText)) return;
        const Real value = function.compute(parseOrFail(argumentText), host_.degrees());
        text_.replace(call->start, call->close + 1 - call->start, formatValue(value));
    }

    // "SQRT(A)" is the square root of |A|, "SQRT(A,n)" its n-th root.
    void evaluateRoot() {
        const auto call = innermostCall(text_, kRootName);
        if (!call) return;
        const std::size_t listStart = call->start + kRootName.size();
        if (!rootListFits(std::string_view(text_).substr(listStart, call->close - listStart)))
            return;
        const std::size_t baseEnd = signedNumberEnd(listStart);
        Real exponent = 0.5L;
        if (baseEnd != call->close) {
            // One separator, the degree, then the list must be over: anything
            // after the degree would otherwise vanish with the replaced text.
            const std::size_t degreeEnd = signedNumberEnd(baseEnd + 1);
            if (degreeEnd != call->close) return;
            const Real degree = parseOrFail(substring(baseEnd + 1, degreeEnd));
            exponent = checked(1 / degree);
        }
        const Real base = parseOrFail(substring(listStart, baseEnd));
        const Real value = powerRule(std::fabs(base), exponent);
        text_.replace(call->start, call->close + 1 - call->start, formatValue(value));
    }

    // After an optional leading "-", only digits, "." and ",". A negative root
    // degree ("SQRT(8,-3)") is let through while its "-" is the only one after
    // the first character of the whole text.
    bool rootListFits(std::string_view list) const {
        if (!list.empty() && list.front() == '-') list.remove_prefix(1);
        return onlyNumbersAndCommas(list) ||
               (minusesAfterFirst(text_) == 1 && text_.find(",-") != npos);
    }

    // End of the run of "-", "." and digits starting at `from`, exponent parts
    // included.
    std::size_t signedNumberEnd(std::size_t from) const {
        for (;;) {
            const std::size_t exponentEnd = exponentPartEnd(text_, from);
            if (exponentEnd > from)
                from = exponentEnd;
            else if (from < text_.size() && (isDigitOrPoint(text_[from]) || text_[from] == '-'))
                ++from;
            else
                return from;
        }
    }

    std::string_view substring(std::size_t from, std::size_t to) const {
        return std::string_view(text_).substr(from, to - from);
    }

    // Only the first "^", and only between a digit and a digit or "-".
    void evaluatePower() {
        const std::size_t caret = text_.find('^');
        if (caret == npos || caret == 0 || caret + 1 >= text_.size()) return;
        const char after = text_[caret + 1];
        if (!isDigitChar(text_[caret - 1]) || !(after == '-' || isDigitChar(after))) return;
        const std::size_t exponentStart = caret + 1;
        const std::size_t exponentEnd =
            numberEnd(text_, after == '-' ? exponentStart + 1 : exponentStart);
        const std::size_t baseStart = withSign(text_, numberStart(text_, caret));
        const Real base = parseOrFail(substring(baseStart, caret));
        const Real exponent = parseOrFail(substring(exponentStart, exponentEnd));
        const Real value = powerRule(base, exponent);
        text_.replace(baseStart, exponentEnd - baseStart, formatValue(value));
    }

    // One step inside the innermost bracket: the first ")" and the "(" nearest
    // before it.
    std::string bracketStep() {
        const std::size_t close = text_.find(')');
        const std::size_t open = openingBefore(close);
        const std::string inner = text_.substr(open + 1, close - open - 1);
        const char before = open > 0 ? text_[open - 1] : '\0';
        text_.erase(open, close + 1 - open);
        std::string result = EvalFormula(inner, true, host_);
        // A bracket after a name is the function's argument list: it stays.
        if (isUpperLetter(before) || needsBrackets(result)) result = "(" + result + ")";
        // A number written against a bracket ("5(2)") is not a multiplication.
        if (!text_.empty() && isDigitOrPoint(before)) return kInvalidExpression;
        text_.insert(open, result);
        return text_;
    }

    // Searches back from a ")", letting pending events run on the way. A ")"
    // with no "(" before it cannot be reduced: the step fails.
    std::size_t openingBefore(std::size_t close) {
        for (std::size_t at = close; at > 0; --at) {
            host_.processEvents();
            if (text_[at - 1] == '(') return at - 1;
        }
        throw CalcFailure("unbalanced brackets");
    }

    // The leftmost "*" or "/"; without them the leftmost "+" or subtracting
    // "-" (a leading "-" is a sign).
    std::string operatorStep() {
        std::size_t at = leftmost(text_.find('*'), text_.find('/'));
        if (at == npos) at = leftmost(findSign(text_, '+', 0), findSign(text_, '-', 1));
        if (at == npos) return text_;
        const std::size_t leftDigits = numberStart(text_, at);
        const std::size_t leftStart = withSign(text_, leftDigits);
        const std::size_t rightStart = at + 1;
        const std::size_t rightDigits =
            rightStart < text_.size() && text_[rightStart] == '-' ? rightStart + 1 : rightStart;
        const std::size_t rightEnd = numberEnd(text_, rightDigits);
        if (leftDigits == at || rightEnd == rightDigits) throw CalcFailure("missing operand");
        const Real left = parseOrFail(substring(leftStart, at));
        const Real right = parseOrFail(substring(rightStart, rightEnd));
        const Real value = apply(text_[at], left, right);
        text_.replace(leftStart, rightEnd - leftStart, formatValue(value));
        return text_;
    }

    Real apply(char op, Real left, Real right) {
        switch (op) {
            case '+':
                return checked(roundedSum(left, right));
            case '-':
                return checked(roundedSum(left, -right));
            case '*':
                return checked(left * right);
            default:
                // Dividing by zero resets the calculator but the formula goes
                // on with a quotient of 0.
                if (right == 0) {
                    host_.divisionByZero();
                    return 0;
                }
                return checked(left / right);
        }
    }

    std::string text_;
    EvalHost& host_;
};

}  // namespace

std::string EvalFormula(const std::string& text, bool showErrors, EvalHost& host) {
    try {
        return FormulaStep(text, host).run();
    } catch (const CalcFailure&) {
        if (showErrors) host.showErrorBox(kInvalidInputMessage, kErrorCaption);
        return kInvalidExpression;
    }
}

bool hasOperator(const std::string& text) {
    return text.find_first_of("*/") != npos || findSign(text, '+', 0) != npos ||
           minusesAfterFirst(text) > 0;
}

}  // namespace orv
