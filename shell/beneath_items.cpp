// The grab hand and the system calculator's replacement.
#include <QCoreApplication>
#include <cstdlib>

#include "desktop/calculator_entry.h"
#include "shell/computer_kov.h"
#include "shell/window_beneath.h"

namespace orv {

void Tcomputer_kov::input_handClick() {
    beneath_->grab();
}

void Tcomputer_kov::N16Click() {
    if (messageBox("确认替换掉系统自带的简易计算器吗?", "提示", BoxIcon::Question,
                   BoxButtons::YesNo) != BoxAnswer::Yes)
        return;
    const char* currentDesktop = std::getenv("XDG_CURRENT_DESKTOP");
    const desktop::Replacement done = desktop::replaceSystemCalculator(
        desktop::xdgDirectoriesFromEnvironment(),
        QCoreApplication::applicationFilePath().toStdString(),
        desktop::desktopReadsHotKeys(currentDesktop ? currentDesktop : ""));
    const bool replaced = done.outcome == desktop::ReplaceOutcome::Replaced;
    messageBox(done.message, "提示", replaced ? BoxIcon::Information : BoxIcon::Warning,
               BoxButtons::Ok);
}

}  // namespace orv
