#include "words/output_form.h"

#include <array>

#include "number/real.h"
#include "words/chinese_words.h"

namespace orv {
namespace {

struct MenuItem {
    OutputForm form;
    std::string_view name;
    std::string_view caption;
};

constexpr std::array<MenuItem, 4> kMenuItems = {{
    {OutputForm::ArabicDigits, "N8", "阿拉伯数字形式"},
    {OutputForm::ChineseCapitals, "N15", "中文大写形式"},
    {OutputForm::RmbCapitals, "N4", "人民币中文大写形式"},
    {OutputForm::RmbDigits, "N5", "人民币阿拉伯数字形式"},
}};

const MenuItem& itemOf(OutputForm form) {
    for (const MenuItem& item : kMenuItems)
        if (item.form == form) return item;
    return kMenuItems.front();
}

std::optional<std::string> wordedText(OutputForm form, const std::string& t0) {
    switch (form) {
        case OutputForm::ChineseCapitals:
            return DecToChineseWords(t0);
        case OutputForm::RmbCapitals:
            return DecToRmbWords(t0);
        case OutputForm::RmbDigits:
            return yuanText(t0);
        case OutputForm::ArabicDigits:
            break;
    }
    return std::nullopt;
}

}  // namespace

std::string composeOutputText(OutputForm form, const std::string& shownT, const std::string& t0) {
    // Without a wording the window beneath still gets the result, in the form
    // that always exists.
    return wordedText(form, t0).value_or(shownT);
}

std::string_view menuItemName(OutputForm form) {
    return itemOf(form).name;
}

std::optional<OutputForm> outputFormNamed(std::string_view itemName) {
    for (const MenuItem& item : kMenuItems)
        if (item.name == itemName) return item.form;
    return std::nullopt;
}

std::string_view menuCaption(OutputForm form) {
    return itemOf(form).caption;
}

}  // namespace orv
