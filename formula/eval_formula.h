#pragma once
// One rewriting step of a formula text (functions, roots, one power, the
// innermost bracket or one operation of the highest precedence).
#include <string>

namespace orv {

inline constexpr const char* kInvalidExpression = "无效的表达式!";
inline constexpr const char* kInvalidInputMessage =
    "输入的表达式无效或含有无效字符！请按格式输入！";
inline constexpr const char* kErrorCaption = "错误！";

// What a step needs from the calculator around it.
class EvalHost {
public:
    virtual ~EvalHost() = default;
    virtual bool degrees() const = 0;
    // A division by zero resets the calculator (display, entry, formula line, voice).
    virtual void divisionByZero() = 0;
    // The error box of a failed step (only when showErrors).
    virtual void showErrorBox(const std::string& text, const std::string& caption) = 0;
    // Pending window events may run while the step searches back for "(".
    virtual void processEvents() {}
};

std::string EvalFormula(const std::string& text, bool showErrors, EvalHost& host);

// Whether a formula still has an operation to do: "+", "*", "/", or a "-" after
// the first character (a leading "-" is the sign of a number; the sign of an
// exponent part, as in 1E-7, is no operator either). The equals key and the
// grab step the formula while this holds.
bool hasOperator(const std::string& text);

}  // namespace orv
