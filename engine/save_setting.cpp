// Storing one setting, with the warning the user can silence for the run.
#include "engine/calculator.h"

namespace orv {

namespace {

// The first line ends in LF CR, the order the warning has always used; the
// second names what stopped the write.
constexpr const char* kSaveFailedLine = "软件参数设置失败!\n\r";
constexpr const char* kSaveFailedCaption = "警告";
constexpr const char* kKeepWarningText = "是否继续提示该警告信息!";
constexpr const char* kKeepWarningCaption = "提示";

const char* saveFailureCause(WriteFailure why) {
    switch (why) {
        case WriteFailure::DiskFull:
            return "错误产生原因: 磁盘空间不足!";
        case WriteFailure::ReadOnlyFile:
            return "错误产生原因: 设置文件被设为只读!";
        case WriteFailure::Busy:
            return "错误产生原因: 另一个程序正在写设置文件!";
        case WriteFailure::Unreadable:
            return "错误产生原因: 设置文件无法读取!";
        case WriteFailure::Other:
            return "错误产生原因: 设置文件无法写入!";
        case WriteFailure::NoPermission:
        case WriteFailure::None:
            break;
    }
    return "错误产生原因可能是系统操作员权限不足!";
}

}  // namespace

std::string saveFailedText(WriteFailure why) {
    return std::string(kSaveFailedLine) + saveFailureCause(why);
}

void Calculator::saveSetting(const std::string& key, const std::string& value) {
    const WriteFailure why = port_.writeSetting(key, value);
    if (why == WriteFailure::None || !settings_.warnOnSaveFailure) return;
    // A first start in a folder that cannot be written stores up to six
    // values before the window is up: one warning says it for all of them.
    if (loadingSetup_ && warnedWhileLoading_) return;
    warnedWhileLoading_ = loadingSetup_;
    // A warning and a question, marked as such for whoever reads them.
    port_.messageBox(saveFailedText(why), kSaveFailedCaption, BoxIcon::Warning, BoxButtons::Ok);
    const BoxAnswer answer = port_.messageBox(kKeepWarningText, kKeepWarningCaption,
                                              BoxIcon::Question, BoxButtons::YesNo);
    if (answer == BoxAnswer::No) settings_.warnOnSaveFailure = false;
}

}  // namespace orv
