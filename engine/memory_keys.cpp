// The memory register: store, add, subtract, multiply, divide, clear, recall.
#include "engine/calculator.h"
#include "number/number_text.h"
#include "number/sum_rounding.h"

namespace orv {

void Calculator::memoryKey(char operation, MouseButton button) {
    if (button != MouseButton::Left || s_.radixMode != Radix::Dec) return;
    std::string shown = formatValue(s_.displayValue);
    setLamp(Lamp::MemOn, true);
    Real memory = s_.memoryValue;
    const Real value = s_.displayValue;
    switch (operation) {
        case 's':
            memory = value;
            break;
        case '+':
            memory = roundedSum(memory, value);
            break;
        case '-':
            memory = roundedSum(memory, -value);
            break;
        case '*':
            memory *= value;
            break;
        case '/':
            if (memory != 0 && value != 0) memory /= value;
            break;
    }
    s_.entryText = shown;
    // A memory beyond the extended range could never be shown or used again:
    // keep the old value and report the overflow like any failed computation.
    try {
        s_.memoryValue = checked(memory);
    } catch (const CalcFailure&) {
        errorPath();
    }
}

void Calculator::mcMouseDown(MouseButton button) {
    if (button != MouseButton::Left || s_.radixMode != Radix::Dec) return;
    setLamp(Lamp::MemOn, false);
    s_.memoryValue = 0;
}

void Calculator::mrMouseDown(MouseButton button) {
    if (button != MouseButton::Left || s_.radixMode != Radix::Dec) return;
    s_.displayValue = s_.memoryValue;
    s_.entryText = formatValue(s_.displayValue);
    kov_play(s_.memoryValue != 0 ? formatValue(s_.memoryValue) : std::string("0."));
}

}  // namespace orv
