#pragma once
// Qt's own texts (the standard buttons of message boxes, the edit menus)
// in Chinese, like every text of the calculator.
class QCoreApplication;

namespace orv {

// Installs Qt's Chinese translations into `app`; false when the
// translation files are not installed (Qt's English texts stay).
bool installQtChineseTranslations(QCoreApplication& app);

}  // namespace orv
