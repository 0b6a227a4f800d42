// Storing one setting, with the warning the user can silence for the run.
#include "engine/calculator.h"

namespace orv {

namespace {

// The first line ends in LF CR, the order the warning has always used.
constexpr const char* kSaveFailedText =
    "软件参数设置失败!\n\r错误产生原因可能是系统操作员权限不足!";
constexpr const char* kSaveFailedCaption = "警告";
constexpr const char* kKeepWarningText = "是否继续提示该警告信息!";
constexpr const char* kKeepWarningCaption = "提示";

}  // namespace

void Calculator::saveSetting(const std::string& key, const std::string& value) {
    if (port_.writeSetting(key, value) || !settings_.warnOnSaveFailure) return;
    // A first start in a folder that cannot be written stores up to six
    // values before the window is up: one warning says it for all of them.
    if (loadingSetup_ && warnedWhileLoading_) return;
    warnedWhileLoading_ = loadingSetup_;
    // A warning and a question, marked as such for whoever reads them.
    port_.messageBox(kSaveFailedText, kSaveFailedCaption, BoxIcon::Warning, BoxButtons::Ok);
    const BoxAnswer answer = port_.messageBox(kKeepWarningText, kKeepWarningCaption,
                                              BoxIcon::Question, BoxButtons::YesNo);
    if (answer == BoxAnswer::No) settings_.warnOnSaveFailure = false;
}

}  // namespace orv
