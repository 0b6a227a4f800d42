#pragma once
// A calculator on the headless face, driven by key scripts such as
// "k3 k0 ksin:r dial:hex const:4 N3": control names (":r" right button,
// ":m" middle), dial areas by base or "dial@X,Y", constants-table value
// rows and display-menu items.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/headless_face.h"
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
    void press(std::string key) {
        if (key.starts_with("dial:")) return clickDial(key.substr(5));
        if (key.starts_with("dial@")) {
            const auto comma = key.find(',');
            return calc.Image5MouseDown(MouseButton::Left, std::stoi(key.substr(5, comma - 5)),
                                        std::stoi(key.substr(comma + 1)));
        }
        if (key.starts_with("const:")) return calc.gird_csSelectCell(1, std::stoi(key.substr(6)));
        if (key == "N3" || key == "N8" || key == "N15" || key == "N4" || key == "N5")
            return calc.menuItem(key);
        MouseButton button = MouseButton::Left;
        if (key.ends_with(":r")) button = MouseButton::Right;
        if (key.ends_with(":m")) button = MouseButton::Middle;
        if (button != MouseButton::Left) key.resize(key.size() - 2);
        ASSERT_TRUE(calc.press(key, button)) << key;
    }

    // The middle of each base's click area.
    void clickDial(const std::string& base) {
        if (base == "hex") return calc.Image5MouseDown(MouseButton::Left, 9, 45);
        if (base == "dec") return calc.Image5MouseDown(MouseButton::Left, 35, 9);
        if (base == "oct") return calc.Image5MouseDown(MouseButton::Left, 75, 15);
        if (base == "bin") return calc.Image5MouseDown(MouseButton::Left, 87, 52);
        FAIL() << "no dial area " << base;
    }
};

}  // namespace orv::testing
