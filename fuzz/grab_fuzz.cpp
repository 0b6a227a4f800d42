// The grab on any selection up to its 65,535-byte limit: the formula it
// builds, the number it ends on, and (for selections small enough to step
// one by one) the same outcome as the plain step-by-step reference.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "formula/grab.h"
#include "fuzz/fuzz_support.h"
#include "headless/recording_eval_host.h"
#include "number/number_text.h"

namespace {

// The step-by-step reference rescans the text once per step; beyond this
// length a single input would take seconds.
constexpr std::size_t kReferenceLimit = 256;

// The grab's own budget lets a selection near its byte limit rescan its
// formula a few hundred times, seconds under the sanitizers. Running out of
// budget ends the grab the same way whatever its size, so a smaller one finds
// the same faults in many more inputs a minute.
constexpr std::size_t kWorkBudget = std::size_t{1} << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const orv::fuzz::CpuTimeLimit limit;
    if (size == 0 || size > orv::kGrabByteLimit + 1) return 0;
    const orv::CaptureMode captureMode = orv::captureModeFromNumber(1 + data[0] % 4);
    const std::string_view selection(reinterpret_cast<const char*>(data + 1), size - 1);

    const auto built = orv::buildGrabFormula(selection, orv::aggregationOperator(captureMode));
    if (!built) return 0;
    const std::string& formula = *built;
    // "E" only as a number's exponent mark ("1.5E-7"), right after a digit or point.
    orv::fuzz::check(formula.find_first_not_of("0123456789.()+-*/E") == std::string::npos,
                     "the grab's formula holds another character", formula);
    for (std::size_t at = formula.find('E'); at != std::string::npos;
         at = formula.find('E', at + 1))
        orv::fuzz::check(at > 0 && (std::isdigit(static_cast<unsigned char>(formula[at - 1])) ||
                                    formula[at - 1] == '.'),
                         "the grab's formula holds an E that is no exponent mark", formula);
    orv::RecordingEvalHost host;
    const orv::GrabEvaluation fast =
        orv::evaluateGrabFormula(formula, host, orv::GrabPath::Fastest, kWorkBudget);
    if (fast.outcome == orv::GrabOutcome::Number) {
        orv::fuzz::check(fast.displayText == orv::formatValue(fast.value),
                         "the text handed to the display is not the value's", fast.displayText);
    }
    if (formula.size() > kReferenceLimit) return 0;

    orv::RecordingEvalHost referenceHost;
    const orv::GrabEvaluation slow =
        orv::evaluateGrabFormula(formula, referenceHost, orv::GrabPath::StepByStep);
    // Both count the same steps, so the reference never runs out of them alone;
    // only the fastest path has a work budget that may end it earlier.
    if (slow.outcome == orv::GrabOutcome::OutOfSteps) {
        orv::fuzz::check(fast.outcome == orv::GrabOutcome::OutOfSteps,
                         "the shortcut finished what the steps could not", formula);
        return 0;
    }
    if (fast.outcome == orv::GrabOutcome::OutOfSteps) return 0;
    orv::fuzz::check(fast.outcome == slow.outcome, "the shortcut and the steps end differently",
                     formula);
    orv::fuzz::check(fast.finalText == slow.finalText, "the shortcut and the steps differ",
                     formula + " -> " + fast.finalText + " / " + slow.finalText);
    orv::fuzz::check(host.divisionsByZero == referenceHost.divisionsByZero,
                     "the shortcut reports other divisions by zero", formula);
    return 0;
}
