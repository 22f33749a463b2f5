/*
 * Builds a small dialog around one fact, whether the shortcut is registered, which decides the
 * status symbol, its wording and colour, and whether the advice is visible. Language and colours
 * are read once in the constructor and nothing listens for changes, so an open window keeps those
 * it started with. showShared() asks the controller for the fact and puts a fresh window in place
 * of an open one; the pointer it keeps is the only state shared between windows.
 */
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
    // Without a colour group this sets all of them, so the colour stays the same when the window
    // is inactive.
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

// The widgets are created with the dialog as parent, which owns and deletes them; the layout below
// only arranges them.
OmbryShortcutWindow::OmbryShortcutWindow(bool registered, bool light, QWidget* parent)
    : QDialog(parent), title_(wrappingLabel(this, 14, QFont::DemiBold)), keys_(new QLabel(this)),
      purpose_(wrappingLabel(this, 11.5)),
      status_(new OmbrySymbolLabel(registered ? QStringLiteral("checkmark.circle")
                                              : QStringLiteral("info.circle"),
                                   ombryFont(11.5, QFont::DemiBold), this)),
      advice_(wrappingLabel(this, 11)), close_(new QPushButton(this)) {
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
    title_->setText(title);
    column->addWidget(title_);

    // The keys are Latin key names in every language, left to right.
    keys_->setText(language.localized(QStringLiteral("⌃  ⌥  ⌘  F")));
    keys_->setFont(
        ombryFontFor(QStringLiteral("en"), 17, QFont::DemiBold, OmbryFontDesign::standard, 0));
    keys_->setTextFormat(Qt::PlainText);
    keys_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ombryAlignToInterface(keys_);
    colour(keys_, style.accent);
    column->addWidget(keys_);

    purpose_->setText(language.localized(QStringLiteral("Toggle OMBRY from anywhere.")));
    colour(purpose_, style.secondary);
    column->addWidget(purpose_);

    status_->setText(
        registered ? language.localized(QStringLiteral("Registered — works in every application."))
                   : language.localized(QStringLiteral("Shortcut unavailable")));
    status_->setMaximumLines(2);
    status_->setColor(registered ? style.primary : style.accent);
    column->addSpacing(4);
    column->addWidget(status_);

    advice_->setText(language.localized(QStringLiteral(
        "Another application already uses this shortcut. Free it there or in your desktop's "
        "keyboard settings, then restart OMBRY. Until then, use the switch at the top of the "
        "panel, or bind the command “ulvenor-ombry toggle” to a shortcut of your choice.")));
    // Lets the user copy the command out of the text.
    advice_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    colour(advice_, style.secondary);
    // The text is set in either case and only its visibility differs. A hidden label takes no room
    // in the layout, so no gap remains when the shortcut is registered.
    advice_->setVisible(!registered);
    column->addWidget(advice_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    close_->setText(language.localized(QStringLiteral("Close")));
    // Makes Enter close the window.
    close_->setDefault(true);
    buttons->addWidget(close_);
    column->addSpacing(4);
    column->addLayout(buttons);
    // For a window from showShared(), accept() also deletes the dialog, because WA_DeleteOnClose
    // is set there.
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
}

OmbryShortcutWindow* OmbryShortcutWindow::showShared(bool light) {
    // A QPointer turns null when the window deletes itself, so a later call never meets a dangling
    // pointer.
    static QPointer<OmbryShortcutWindow> open;
    if (open) {
        // An open window is replaced and not reused, since its status, language and colours were
        // fixed when it was built. Closing it schedules its deletion, so the pointer can take the
        // new window at once.
        open->close();
    }
    const OmbryController* app = OmbryController::sharedIfInstalled();
    // With no controller installed the shortcut counts as unavailable.
    open = new OmbryShortcutWindow(app != nullptr && app->hotkeyAvailable(), light);
    // Callers may use the returned pointer only until the user closes the window.
    open->setAttribute(Qt::WA_DeleteOnClose);
    open->show();
    open->raise();
    open->activateWindow();
    return open;
}
