// The grab hand and the system calculator's replacement.
#include <QCoreApplication>
#include <cstdlib>

#include "desktop/calculator_entry.h"
#include "shell/beneath/window_beneath.h"
#include "shell/window/calculator_window.h"

namespace orv {

void CalculatorWindow::grabClicked() {
    beneath_->grab();
}

void CalculatorWindow::offerSystemCalculator() {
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
