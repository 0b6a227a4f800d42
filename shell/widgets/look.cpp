#include "shell/widgets/look.h"

#include <QFrame>
#include <QRect>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

namespace orv {

QFont songFont(int pixelSize) {
    QFont font;
    font.setFamilies({QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC"),
                      QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(pixelSize);
    return font;
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour) {
    QPalette colours = widget->palette();
    colours.setColor(role, colour);
    widget->setPalette(colours);
}

void dressAsKeysPanel(QWidget* panel, const QString& objectName, const QString& accessibleName) {
    panel->setObjectName(objectName);
    panel->setAccessibleName(accessibleName);
    panel->resize(414, 239);
    panel->setAutoFillBackground(true);
    setColour(panel, QPalette::Window, look::kMoneyGreen);
    setColour(panel, QPalette::WindowText, Qt::black);
    panel->setFont(songFont(12));
}

QToolButton* addPanelButton(QWidget* parent, const char* name, const QRect& geometry,
                            const QString& text) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setAccessibleName(text);
    button->setAutoRaise(true);
    button->setFont(songFont(16));
    button->setGeometry(geometry);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QFrame* addSunkenFrame(QWidget* parent, const QString& objectName, int shape, const QRect& place) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(objectName);
    frame->setFrameStyle(shape | QFrame::Sunken);
    frame->setGeometry(place);
    return frame;
}

}  // namespace orv
