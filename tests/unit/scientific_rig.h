#pragma once
// A calculator on the headless face, driven by key scripts such as
// "k3 k0 ksin:r dial:hex const:4 N3": control names (":r" right button,
// ":m" middle), dial areas by base or "dial@X,Y", constants-table value
// rows and display-menu items.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/headless_face.h"
#include "cli/key_script.h"
#include "engine/calculator.h"

namespace orv::testing {

struct ScientificRig {
    HeadlessFace face;
    Calculator calc{face};

    explicit ScientificRig(bool degrees = true, bool voice = false) {
        calc.state().angleDegrees = degrees;
        calc.state().voiceOn = voice;
        calc.start();
        face.clearEvents();
    }

    void keys(const std::string& script) {
        std::istringstream words(script);
        std::string key;
        while (words >> key) press(key);
    }

    const CalcState& s() const { return calc.state(); }
    const std::vector<std::string>& spoken() const { return face.events().spoken; }

private:
    void press(const std::string& key) { ASSERT_TRUE(pressKeyArgument(key, calc, face)) << key; }
};

}  // namespace orv::testing
