// The display menu's output switch and output-form items.
#include "engine/calculator.h"
#include "settings/setup_keys.h"
#include "words/output_form.h"

namespace orv {

void Calculator::chooseMenuItem(std::string_view item) {
    if (item == "N3") {
        s_.autoOutputOn = !s_.autoOutputOn;
        // The switch takes effect even when it cannot be stored.
        saveSetting(setup::kAutoCopyTo, setup::boolText(s_.autoOutputOn));
        return;
    }
    // The form items are disabled while output is off, so they cannot be chosen then.
    const auto form = outputFormNamed(item);
    if (form && s_.autoOutputOn) settings_.outputForm = *form;
}

}  // namespace orv
