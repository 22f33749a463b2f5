#include "ui/menu/OmbryShortcutWindow.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbrySymbolLabel.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryPopupStyle.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbryTextDirection.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void colour(QWidget* widget, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}

QLabel* wrappingLabel(QWidget* parent, qreal points, QFont::Weight weight = QFont::Normal) {
    auto* label = new QLabel(parent);
    label->setFont(ombryFont(points, weight));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    ombryAlignToInterface(label, Qt::AlignTop);
    return label;
}

} // namespace

OmbryShortcutWindow::OmbryShortcutWindow(bool registered, bool light, QWidget* parent)
    : QDialog(parent), m_title(wrappingLabel(this, 14, QFont::DemiBold)), m_keys(new QLabel(this)),
      m_purpose(wrappingLabel(this, 11.5)),
      m_status(new OmbrySymbolLabel(registered ? QStringLiteral("checkmark.circle")
                                               : QStringLiteral("info.circle"),
                                    ombryFont(11.5, QFont::DemiBold), this)),
      m_advice(wrappingLabel(this, 11)), m_close(new QPushButton(this)) {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const OmbryStylePalette& style = ombryStyle(light);
    ombrySetColorScheme(this, light ? OmbryColorScheme::light : OmbryColorScheme::dark);
    ombryStylePopupWindow(this, light);
    setLayoutDirection(language.direction());
    setFont(ombryFont(12));
    const QString title = language.localized(QStringLiteral("Quick focus shortcut"));
    setWindowTitle(title);
    setMinimumWidth(360);
    setMaximumWidth(440);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 18, 20, 16);
    column->setSpacing(10);
    m_title->setText(title);
    column->addWidget(m_title);

    // The keys are Latin key names in every language, left to right.
    m_keys->setText(language.localized(QStringLiteral("⌃  ⌥  ⌘  F")));
    m_keys->setFont(
        ombryFontFor(QStringLiteral("en"), 17, QFont::DemiBold, OmbryFontDesign::standard, 0));
    m_keys->setTextFormat(Qt::PlainText);
    m_keys->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ombryAlignToInterface(m_keys);
    colour(m_keys, style.accent);
    column->addWidget(m_keys);

    m_purpose->setText(language.localized(QStringLiteral("Toggle OMBRY from anywhere.")));
    colour(m_purpose, style.secondary);
    column->addWidget(m_purpose);

    m_status->setText(
        registered ? language.localized(QStringLiteral("Registered — works in every application."))
                   : language.localized(QStringLiteral("Shortcut unavailable")));
    m_status->setMaximumLines(2);
    m_status->setColor(registered ? style.primary : style.accent);
    column->addSpacing(4);
    column->addWidget(m_status);

    m_advice->setText(language.localized(QStringLiteral(
        "Another application already uses this shortcut. Free it there or in your desktop's "
        "keyboard settings, then restart OMBRY. Until then, use the switch at the top of the "
        "panel, or bind the command “ulvenor-ombry toggle” to a shortcut of your choice.")));
    m_advice->setTextInteractionFlags(Qt::TextSelectableByMouse);
    colour(m_advice, style.secondary);
    m_advice->setVisible(!registered);
    column->addWidget(m_advice);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_close->setText(language.localized(QStringLiteral("Close")));
    m_close->setDefault(true);
    buttons->addWidget(m_close);
    column->addSpacing(4);
    column->addLayout(buttons);
    connect(m_close, &QPushButton::clicked, this, &QDialog::accept);
}

OmbryShortcutWindow* OmbryShortcutWindow::showShared(bool light) {
    static QPointer<OmbryShortcutWindow> open;
    if (open) {
        open->close();
    }
    const OmbryController* app = OmbryController::sharedIfInstalled();
    open = new OmbryShortcutWindow(app != nullptr && app->hotkeyAvailable(), light);
    open->setAttribute(Qt::WA_DeleteOnClose);
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}
