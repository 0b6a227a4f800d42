// Runs function keys and formula functions on arguments read from standard
// input, one case a line, and writes what the calculator shows, one line per
// case. The sampling checker (check_function_sample.py) feeds it:
//   key NAME deg|rad ARGUMENT   the key (NAME:r for the right button) on the
//                               value ARGUMENT reads as
//   eval NAME deg|rad ARGUMENTS the formula NAME(ARGUMENTS) in one step
// and reads back the entry text, ERROR (the error path or a failed step),
// SILENT (a guard ended the press) or REFUSED (square and cube refusal).
#include <iostream>
#include <sstream>
#include <string>

#include "engine/calculator.h"
#include "formula/eval_formula.h"
#include "headless/headless_face.h"
#include "headless/key_script.h"
#include "headless/recording_eval_host.h"
#include "number/number_text.h"

namespace {

constexpr const char* kUntouched = "untouched";

std::string keyResult(const std::string& key, bool degrees, const std::string& argument) {
    orv::HeadlessFace face;
    orv::Calculator calc{face};
    calc.state().angleDegrees = degrees;
    calc.state().voiceOn = true;
    calc.start();
    const auto value = orv::parseNumber(argument);
    if (!value) return "BADARGUMENT";
    calc.state().displayValue = *value;
    calc.state().entryText = kUntouched;
    face.clearEvents();
    if (!orv::pressKeyArgument(key, calc, face)) return "BADKEY";
    if (face.display() == "......") return "ERROR";
    if (calc.state().entryText != kUntouched) return calc.state().entryText;
    const auto& spoken = face.events().spoken;
    return !spoken.empty() && spoken.back() == "se" ? "REFUSED" : "SILENT";
}

std::string formulaResult(const std::string& name, bool degrees, const std::string& arguments) {
    orv::RecordingEvalHost host(degrees);
    const std::string result = orv::EvalFormula(name + arguments + ")", false, host);
    return result == orv::kInvalidExpression ? "ERROR" : result;
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream fields(line);
        std::string kind, name, mode, arguments;
        fields >> kind >> name >> mode >> arguments;
        const bool degrees = mode == "deg";
        if (kind == "key")
            std::cout << keyResult(name, degrees, arguments) << '\n';
        else if (kind == "eval")
            std::cout << formulaResult(name, degrees, arguments) << '\n';
        else
            std::cout << "BADLINE\n";
    }
    return 0;
}
