// The KEY arguments of orvanta-cli keys, shared with the tests' key scripts.
#include "headless/key_script.h"

#include <cstring>
#include <limits>
#include <optional>
#include <string_view>

#include "headless/number_argument.h"
#include "tools/constants_table.h"
#include "tools/unit_table.h"
#include "words/output_form.h"

namespace orv {

namespace {

std::optional<MouseButton> buttonSuffix(std::string& name) {
    size_t colon = name.rfind(':');
    if (colon == std::string::npos) return MouseButton::Left;
    std::string suffix = name.substr(colon + 1);
    name.erase(colon);
    if (suffix == "r") return MouseButton::Right;
    if (suffix == "m") return MouseButton::Middle;
    return std::nullopt;
}

bool startsWith(const std::string& text, const char* prefix) {
    return text.compare(0, std::strlen(prefix), prefix) == 0;
}

// The middle of each base's click area on the dial.
std::optional<std::pair<int, int>> dialPoint(const std::string& base) {
    if (base == "hex") return std::pair{9, 45};
    if (base == "dec") return std::pair{35, 9};
    if (base == "oct") return std::pair{75, 15};
    if (base == "bin") return std::pair{87, 52};
    return std::nullopt;
}

}  // namespace

// Presses one KEY argument; false when it names no key.
bool pressKeyArgument(const std::string& key, Calculator& calc, HeadlessFace& face) {
    if (startsWith(key, "clip=")) {
        face.setClipboardText(key.substr(5));
        return true;
    }
    if (startsWith(key, "panel=")) {
        calc.state().panelInput = key.substr(6);
        calc.state().panelFormula = calc.state().panelInput;
        calc.SpeedButton3Click();
        return true;
    }
    if (key == "copy") {
        calc.copyShownText();
        return true;
    }
    if (key == "paste") {
        calc.pasteClipboard();
        return true;
    }
    if (startsWith(key, "history:")) {
        const auto row = wholeNumberArgument(std::string_view(key).substr(8), 1,
                                             static_cast<int>(kHistoryLimit));
        if (!row) return false;
        calc.reuseHistoryResult(static_cast<size_t>(*row - 1));
        return true;
    }
    if (key == "input_hand") {
        calc.grabSelection(face.clipboardText());
        return true;
    }
    if (startsWith(key, "dial:")) {
        auto point = dialPoint(key.substr(5));
        if (!point) return false;
        calc.Image5MouseDown(MouseButton::Left, point->first, point->second);
        return true;
    }
    if (startsWith(key, "dial@")) {
        constexpr int kMin = std::numeric_limits<int>::min();
        constexpr int kMax = std::numeric_limits<int>::max();
        const auto point = numberPairArgument(std::string_view(key).substr(5), ',', kMin, kMax);
        if (!point) return false;
        calc.Image5MouseDown(MouseButton::Left, point->first, point->second);
        return true;
    }
    if (startsWith(key, "const:")) {
        const auto row = wholeNumberArgument(std::string_view(key).substr(6), 1, kConstantRows);
        if (!row) return false;
        calc.gird_csSelectCell(1, *row);
        return true;
    }
    if (startsWith(key, "unit:")) {
        const auto cell =
            numberPairArgument(std::string_view(key).substr(5), ',', 0, UnitTable::kMaxUnitRows);
        if (!cell || cell->first >= UnitTable::kColumns) return false;
        calc.chooseMainUnit(cell->first, cell->second);
        return true;
    }
    if (key == "N3" || outputFormNamed(key)) {
        calc.menuItem(key);
        return true;
    }
    std::string name = key;
    auto button = buttonSuffix(name);
    return button && calc.press(name, *button);
}

}  // namespace orv
