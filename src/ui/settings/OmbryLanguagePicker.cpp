/*
 * Lets the user pick the interface language from a popup menu under a custom-drawn button. The
 * shared language preferences hold the choice; the picker keeps no copy and reads them again in
 * refresh(), which runs at construction and whenever the language, the appearance or the palette
 * changes. A chosen entry only writes the preferences, later from the event loop, and the visible
 * text follows from their change signal. The menu is filled again before each opening, so its
 * check mark, colours and direction are current.
 */
#include "ui/settings/OmbryLanguagePicker.h"

#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "preferences/OmbryNotificationCenter.h"
#include "ui/settings/SettingsBlocks.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryPopupStyle.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbrySymbols.h"
#include "values/RawValueEnum.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int kFaceHeight = 36;
constexpr int kFacePadding = 11;

} // namespace

OmbryLanguageMenuButton::OmbryLanguageMenuButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("languageMenuButton"));
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(kFaceHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFont(ombryFont(12, QFont::Medium));
}

QSize OmbryLanguageMenuButton::sizeHint() const {
    // Two paddings plus 25 for the chevron side: text 60 wide asks for 60 + 22 + 25 = 107.
    // paintEvent() takes 37 of that away, which leaves 70, so the name is not elided at this
    // width.
    return {fontMetrics().horizontalAdvance(text()) + 2 * kFacePadding + 25, kFaceHeight};
}

void OmbryLanguageMenuButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const OmbryStylePalette& style = ombryStyle(ombryIsLight(this));
    const QRectF area = QRectF(rect()).adjusted(0.375, 0.375, -0.375, -0.375);
    QPainterPath shape;
    shape.addRoundedRect(area, 9, 9);
    painter.fillPath(shape, style.softSurface);
    painter.setPen(QPen(hasFocus() ? style.accent : style.stroke, hasFocus() ? 1.2 : 0.75));
    painter.drawPath(shape);

    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QPixmap chevron =
        ombrySymbolPixmap(QStringLiteral("chevron.up.chevron.down"), 10, style.primary, this);
    const qreal chevronSide = 10;
    const qreal chevronX = rtl ? kFacePadding : width() - kFacePadding - chevronSide;
    painter.drawPixmap(QRectF(chevronX, (height() - chevronSide) / 2, chevronSide, chevronSide),
                       chevron, QRectF(chevron.rect()));
    // The chevron's side gives up 15 more: its 10 and a gap of 5. In a button 200 wide, read left
    // to right, the text runs from 11 to 174 and the chevron starts at 179. Longer names are
    // elided to fit.
    const QRect textArea =
        rect().adjusted(kFacePadding + (rtl ? 15 : 0), 0, -kFacePadding - (rtl ? 0 : 15), 0);
    painter.setPen(style.primary);
    painter.setFont(font());
    painter.drawText(textArea, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft),
                     fontMetrics().elidedText(text(), Qt::ElideRight, textArea.width()));
}

OmbryLanguagePicker::OmbryLanguagePicker(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("languagePicker"));
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(9);

    auto* header = new QHBoxLayout;
    header->setSpacing(7);
    symbol_ = new QLabel(this);
    symbol_->setFixedSize(14, 14);
    header->addWidget(symbol_);
    // The title is translated once, here. refresh() does not renew it, so it relies on the picker
    // being built anew for a new language.
    title_ = settingsLabel(language.localized(QStringLiteral("Language")),
                           ombryFont(12, QFont::DemiBold), SettingsInk::primary, false, this);
    header->addWidget(title_, 1);
    column->addLayout(header);

    button_ = new OmbryLanguageMenuButton(this);
    button_->setAccessibleName(language.localized(QStringLiteral("Language")));
    menu_ = new QMenu(this);
    connect(button_, &QAbstractButton::clicked, this, [this] {
        // Filled before the position is worked out, because the right-to-left case needs the width
        // of the finished menu.
        rebuildMenu();
        const bool rtl = layoutDirection() == Qt::RightToLeft;
        const QPoint corner = rtl ? button_->rect().bottomRight() : button_->rect().bottomLeft();
        QPoint at = button_->mapToGlobal(corner + QPoint(0, 4));
        if (rtl) {
            // popup() takes the menu's top left corner, so the menu is moved left by its own width
            // to line up with the button's right edge: a corner at 300 and a menu 180 wide give
            // 120.
            at.rx() -= menu_->sizeHint().width();
        }
        menu_->popup(at);
    });
    column->addWidget(button_);

    description_ = settingsLabel(QString(), ombryFont(11), SettingsInk::secondary, true, this);
    description_->setObjectName(QStringLiteral("languageDescription"));
    column->addWidget(description_);

    connect(&OmbryLanguagePreferences::shared(), &OmbryLanguagePreferences::objectDidChange, this,
            &OmbryLanguagePicker::refresh);
    connect(&OmbryAppearancePreferences::shared(), &OmbryAppearancePreferences::objectDidChange,
            this, &OmbryLanguagePicker::refresh);
    // The centre sends its notifications through this one signal, so the name decides whether this
    // one matters here.
    connect(&OmbryNotificationCenter::defaultCenter(), &OmbryNotificationCenter::posted, this,
            [this](const QString& name) {
                if (name == ombryAppearanceChanged) {
                    refresh();
                }
            });
    // Comes last because refresh() uses the button, the menu, the description and the symbol,
    // which must all exist by then.
    refresh();
}

QString OmbryLanguagePicker::displayName(OmbryLanguage language) {
    if (language == OmbryLanguage::automatic) {
        return OmbryLanguagePreferences::shared().localized(QStringLiteral("Automatic (macOS)"));
    }
    return nativeName(language);
}

QString OmbryLanguagePicker::description() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    if (language.selection() != OmbryLanguage::automatic) {
        return language.localized(QStringLiteral("The selected language is applied immediately."));
    }
    const QString code = language.effectiveCode();
    // Stands if no language has the effective code as its raw value. Otherwise the loop replaces
    // it with the name of the first match, written in that language.
    QString current = QStringLiteral("English");
    for (const OmbryLanguage option : allCases<OmbryLanguage>()) {
        if (rawValue(option) == code) {
            current = nativeName(option);
            break;
        }
    }
    return language.formatted(QStringLiteral("Follows Mac language automatically · Currently %@"),
                              current);
}

void OmbryLanguagePicker::rebuildMenu() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    // Deletes the old actions, which the menu owns, and their connections with them, so repeated
    // filling does not make one choice fire several times.
    menu_->clear();
    ombryStylePopupMenu(menu_, ombryIsLight(this));
    menu_->setLayoutDirection(layoutDirection());
    const OmbryLanguage current = language.selection();
    for (const OmbryLanguage option : allCases<OmbryLanguage>()) {
        QAction* action = menu_->addAction(displayName(option));
        action->setData(rawValue(option));
        action->setCheckable(true);
        // Clicking a checkable entry toggles its mark, even on the current language. The next
        // filling sets the marks from the preferences again.
        action->setChecked(option == current);
        // The content holding this picker is rebuilt when the language
        // changes: choose once the menu has closed.
        connect(action, &QAction::triggered, this, [option] {
            // The call is queued on the preferences object, not on the picker, so it still runs if
            // the picker is destroyed in the meantime. The option is captured by value for the
            // same reason.
            QMetaObject::invokeMethod(
                &OmbryLanguagePreferences::shared(),
                [option] { OmbryLanguagePreferences::shared().setSelection(option); },
                Qt::QueuedConnection);
        });
    }
}

void OmbryLanguagePicker::refresh() {
    // Recolouring below may change palettes. While this flag is set, changeEvent() ignores a
    // PaletteChange, which would otherwise call refresh() from within itself.
    refreshing_ = true;
    button_->setText(displayName(OmbryLanguagePreferences::shared().selection()));
    button_->updateGeometry();
    button_->update();
    description_->setText(description());
    settingsRecolor(this);
    symbol_->setPixmap(ombrySymbolPixmap(QStringLiteral("globe"), 13,
                                         ombryStyle(ombryIsLight(this)).secondary, this));
    rebuildMenu();
    refreshing_ = false;
}

void OmbryLanguagePicker::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && !refreshing_) {
        refresh();
    }
}
