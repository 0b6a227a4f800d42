#pragma once
// The form in which a result is sent to the window beneath, chosen with the
// display menu's items N8, N15, N4 and N5 (exactly one is checked).
//
// Choosing an item only changes the form (its check mark and image); it puts
// nothing on the display or the clipboard and sends nothing: the next result
// sent uses it. The form starts as N8 at every start and is not saved.
#include <optional>
#include <string>
#include <string_view>

namespace orv {

enum class OutputForm { ArabicDigits, ChineseCapitals, RmbCapitals, RmbDigits };

inline constexpr OutputForm kInitialOutputForm = OutputForm::ArabicDigits;

// The text to send for one result. `shownT` is the display's text after its
// precision and separator formatting, `t0` the number text handed to the
// display. A result that has no wording (not a number, such as the error
// text, or 10^18 and beyond) is sent as `shownT`, as the Arabic form would.
std::string composeOutputText(OutputForm form, const std::string& shownT, const std::string& t0);

std::string_view menuItemName(OutputForm form);  // "N8", "N15", "N4", "N5"
std::optional<OutputForm> outputFormNamed(std::string_view itemName);
std::string_view menuCaption(OutputForm form);

}  // namespace orv
