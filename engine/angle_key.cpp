// The angle key: switches between degrees and radians and converts the shown
// number into the new unit.
#include "engine/calculator.h"
#include "number/number_text.h"
#include "settings/setup_keys.h"

namespace orv {

namespace {

constexpr Real kDegreesPerRadian = 57.295779513082320877L;
constexpr Real kRadiansPerDegree = 0.017453292519943295769L;

}  // namespace

void Calculator::angleModeKey(MouseButton button) {
    if (button != MouseButton::Left) return;
    // A step-by-step evaluation in the panel starts again from the whole formula.
    s_.panelFormula = s_.panelInput;
    if (s_.radixMode == Radix::Dec) {
        s_.angleDegrees = !s_.angleDegrees;
        setLamp(Lamp::AngleJd, s_.angleDegrees);
        setLamp(Lamp::AngleHd, !s_.angleDegrees);
        const Real factor = s_.angleDegrees ? kDegreesPerRadian : kRadiansPerDegree;
        try {
            const Real converted = checked(s_.displayValue * factor);
            s_.entryText = formatValue(converted);
            s_.displayValue = converted;
            showOnDisplay(s_.entryText);
        } catch (const CalcFailure&) {
            // Only a value near the top of the 80-bit range overflows here.
            errorPath();
        }
        s_.shownNegative = false;
        afterEqualsStep();
    }
    // Outside decimal the unchanged mode is stored all the same.
    saveSetting(setup::kDegrees, setup::boolText(s_.angleDegrees));
}

}  // namespace orv
