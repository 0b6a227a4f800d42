#pragma once
// A calculator on the headless face, driven by key scripts such as
// "k3 k0 ksin:r dial:hex const:4 N3": control names (":r" right button,
// ":m" middle), dial areas by base or "dial@X,Y", constants-table value
// rows and display-menu items.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/calculator.h"
#include "headless/headless_face.h"
#include "headless/key_script.h"
#include "headless/test_access.h"

namespace orv::testing {

// `Face` may be a HeadlessFace with extra hooks of a test's own.
template <class Face = HeadlessFace>
struct BasicRig {
    Face face;
    Calculator calc{face};

    explicit BasicRig(bool degrees = true, bool voice = false) {
        calc.setStartConditions({.voiceOn = voice, .angleDegrees = degrees});
        calc.start();
        face.clearEvents();
    }

    void keys(const std::string& script) {
        std::istringstream words(script);
        std::string key;
        while (words >> key) press(key);
    }

    const CalcState& s() const { return calc.state(); }
    CalcState& state() { return CalculatorTestAccess::state(calc); }
    CalcSettings& settings() { return CalculatorTestAccess::settings(calc); }
    const std::vector<std::string>& spoken() const { return face.events().spoken; }
    const std::vector<int>& pauses() const { return face.events().pauses; }

private:
    void press(const std::string& key) { ASSERT_TRUE(pressKeyArgument(key, calc, face)) << key; }
};

using ScientificRig = BasicRig<>;

}  // namespace orv::testing
