/*
 * Runs the row of buttons at the bottom of the panel. The constructor creates the buttons and two
 * empty menus, and refresh() fills in everything that depends on language, appearance or colour,
 * rebuilding the menus as well. Menu choices are written to the shared preferences, whereas
 * settings and quit are merely announced as signals for the owner to act on. Nothing here listens
 * to the preferences, so a new choice shows once refresh() is called again; styleKey_ makes
 * repeated calls cheap.
 */
#include "ui/menu/OmbryFooterToolbar.h"

#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryCatalogues.h"
#include "preferences/OmbryLanguage.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbryShortcutWindow.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryPopupStyle.h"
#include "ui/theme/OmbryRgb.h"
#include "ui/theme/OmbrySymbols.h"

#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>

namespace {

QColor footerTint(bool light) {
    return light ? QColor::fromRgbF(0.33f, 0.4f, 0.49f) : QColor::fromRgbF(0.76f, 0.82f, 0.9f);
}

// A width or maximum of 0 means no such limit. The settings button uses this to follow its
// translated caption up to 125, while the other buttons have a fixed width.
QToolButton* makeButton(QWidget* parent, int width, int maximumWidth = 0) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    // Clicking a button leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(28);
    if (width > 0) {
        button->setFixedWidth(width);
    }
    if (maximumWidth > 0) {
        button->setMaximumWidth(maximumWidth);
    }
    return button;
}

// The English wording of key (with this desktop's names for the keys), for
// the texts the footer shows in English whatever the interface language.
QString english(const QString& key) {
    // A text without an English entry falls back to the key itself, so the caption is never blank
    // for want of a translation.
    return OmbryCatalogues::translation(rawValue(OmbryLanguage::english), key).value_or(key);
}

} // namespace

OmbryFooterToolbar::OmbryFooterToolbar(QWidget* parent)
    : QWidget(parent), settings_(makeButton(this, 0, 125)), keyboard_(makeButton(this, 25)),
      language_(makeButton(this, 57)), appearance_(makeButton(this, 43)),
      quit_(makeButton(this, 25)), languageMenu_(new QMenu(this)),
      appearanceMenu_(new QMenu(this)) {
    setFixedHeight(footerHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(15, 0, 15, 0);
    row->setSpacing(8);
    row->addWidget(settings_, 0, Qt::AlignVCenter);
    row->addWidget(keyboard_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    // A small gap that remains between the two groups when a long settings caption has used up the
    // stretch.
    row->addSpacing(2);
    row->addWidget(language_, 0, Qt::AlignVCenter);
    row->addWidget(appearance_, 0, Qt::AlignVCenter);
    row->addWidget(quit_, 0, Qt::AlignVCenter);

    settings_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    settings_->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    settings_->setFont(ombryFont(11, QFont::Medium));
    settings_->setIconSize(QSize(14, 14));
    keyboard_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    keyboard_->setIconSize(QSize(16, 16));
    quit_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    quit_->setIconSize(QSize(15, 15));
    // The menu opens on the press itself, so this button and the appearance button need no clicked
    // connection.
    language_->setPopupMode(QToolButton::InstantPopup);
    language_->setFont(ombryFont(10, QFont::Medium));
    language_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    language_->setIconSize(QSize(12, 12));
    // The globe and the Latin code stay together, in this order, in every
    // language (right to left the button would push them apart).
    language_->setLayoutDirection(Qt::LeftToRight);
    // The menu is still empty here. refresh() clears and refills this same object, so it has to be
    // attached only once.
    language_->setMenu(languageMenu_);
    appearance_->setPopupMode(QToolButton::InstantPopup);
    appearance_->setFont(ombryFont(10, QFont::Medium));
    appearance_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    appearance_->setIconSize(QSize(12, 12));
    appearance_->setMenu(appearanceMenu_);

    // The keyboard reminder and quit speak English in every language.
    keyboard_->setToolTip(english(QStringLiteral("Control · Option · Command · F")));
    keyboard_->setAccessibleName(english(QStringLiteral("Keyboard shortcuts")));
    quit_->setToolTip(english(QStringLiteral("Quit OMBRY")));
    quit_->setAccessibleName(english(QStringLiteral("Quit OMBRY")));

    connect(settings_, &QToolButton::clicked, this, &OmbryFooterToolbar::openSettings);
    connect(keyboard_, &QToolButton::clicked, this, &OmbryFooterToolbar::openShortcuts);
    connect(quit_, &QToolButton::clicked, this, &OmbryFooterToolbar::quitOmbry);
    // Must come last: it touches all the buttons and both menus.
    refresh();
}

// Takes the first two letters, so that the face fits the narrow button: "en" gives "EN" and a
// longer code such as "pt-BR" gives "PT".
QString OmbryFooterToolbar::languageFace(const QString& effectiveCode) {
    return effectiveCode.left(2).toUpper();
}

void OmbryFooterToolbar::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const OmbryAppearancePreferences& appearance = OmbryAppearancePreferences::shared();
    const bool light = ombryIsLight(this);
    const QColor tint = footerTint(light);
    // Lists everything the footer's look depends on. The selection is there beside the effective
    // code because choosing automatic or the same language by name can give one code but a
    // different tick in the menu. The tint stands for light or dark. Any new input to the texts,
    // icons or menus must join this key, or a change in it would be ignored.
    const QString key = QStringList{language.effectiveCode(), rawValue(language.selection()),
                                    rawValue(appearance.mode()), ombryCss(tint)}
                            .join(QLatin1Char('|'));
    if (key == styleKey_) {
        return;
    }
    // Stored before the work starts, so a refresh that arrives while the styles are being set
    // finds its key and returns at once.
    styleKey_ = key;

    // Hovering uses the tint at alpha 28 of 255, about 11 percent. The menu arrow is hidden
    // because the two menu buttons have no room for it beside icon and text.
    const QString buttonStyle =
        QStringLiteral("QToolButton { color: %1; background: transparent; border: none; "
                       "border-radius: 6px; padding: 0 3px; }"
                       "QToolButton:hover { background: %2; }"
                       "QToolButton::menu-indicator { image: none; width: 0; }")
            .arg(ombryCss(tint), ombryCss(QColor(tint.red(), tint.green(), tint.blue(), 28)));
    for (QToolButton* button : {settings_, keyboard_, language_, appearance_, quit_}) {
        button->setStyleSheet(buttonStyle);
    }

    const QString settings = language.localized(QStringLiteral("Settings"));
    settings_->setText(settings);
    settings_->setToolTip(settings);
    settings_->setAccessibleName(settings);
    settings_->setIcon(ombrySymbolIcon(QStringLiteral("gearshape"), tint, 14));
    keyboard_->setIcon(ombrySymbolIcon(QStringLiteral("keyboard"), tint, 16));
    quit_->setIcon(ombrySymbolIcon(QStringLiteral("power"), tint, 15));
    language_->setIcon(ombrySymbolIcon(QStringLiteral("globe"), tint, 12));

    rebuildLanguageMenu();
    rebuildAppearanceMenu();
    const QString languageTitle = language.localized(QStringLiteral("Language"));
    language_->setToolTip(languageTitle);
    language_->setAccessibleName(languageTitle);
    const QString appearanceTitle = language.localized(QStringLiteral("App appearance"));
    appearance_->setToolTip(appearanceTitle);
    appearance_->setAccessibleName(appearanceTitle);
}

void OmbryFooterToolbar::rebuildLanguageMenu() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    // Clearing deletes the old actions, which the menu owns, and their connections with them, so
    // rebuilding does not make a choice fire twice.
    languageMenu_->clear();
    ombryStylePopupMenu(languageMenu_, ombryIsLight(this));
    // A pop-up is a window of its own: it reads from the right in a
    // right-to-left interface whatever its parent says.
    languageMenu_->setLayoutDirection(language.direction());
    languageMenu_->setTitle(language.localized(QStringLiteral("Language")));
    language_->setText(languageFace(language.effectiveCode()));
    for (const OmbryLanguage option : allCases<OmbryLanguage>()) {
        // Each language is listed under its own name, readable to its speakers whatever the
        // interface language is; only the automatic entry is translated.
        const QString title = option == OmbryLanguage::automatic
                                  ? language.localized(QStringLiteral("Automatic (macOS)"))
                                  : nativeName(option);
        QAction* action = languageMenu_->addAction(title);
        const QString code = rawValue(option);
        action->setData(code);
        action->setCheckable(true);
        action->setChecked(option == language.selection());
        // The code is captured by value, since the loop variable is gone by the time the entry is
        // chosen.
        connect(action, &QAction::triggered, this, [this, code] { selectLanguage(code); });
    }
}

void OmbryFooterToolbar::rebuildAppearanceMenu() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const OmbryAppearanceMode current = OmbryAppearancePreferences::shared().mode();
    const QColor tint = footerTint(ombryIsLight(this));
    appearanceMenu_->clear();
    ombryStylePopupMenu(appearanceMenu_, ombryIsLight(this));
    appearanceMenu_->setLayoutDirection(language.direction());
    appearanceMenu_->setTitle(language.localized(QStringLiteral("App appearance")));
    appearance_->setText(QStringLiteral("◐⌄"));
    // The button's text is the same in every mode; it is the icon that shows the current one.
    appearance_->setIcon(ombrySymbolIcon(symbol(current), tint, 12));
    for (const OmbryAppearanceMode mode : allCases<OmbryAppearanceMode>()) {
        const QString id = rawValue(mode);
        // The mode's raw value serves twice, as the catalogue key of the title and as the id that
        // selectAppearance() turns back into a mode.
        QAction* action = appearanceMenu_->addAction(language.localized(id));
        action->setData(id);
        action->setCheckable(true);
        action->setChecked(mode == current);
        connect(action, &QAction::triggered, this, [this, id] { selectAppearance(id); });
    }
}

void OmbryFooterToolbar::openSettings() {
    emit settingsRequested();
}

void OmbryFooterToolbar::openShortcuts() {
    // The shortcut, whether it is registered and what to do when it is not:
    // the settings window says nothing about it.
    OmbryShortcutWindow::showShared(ombryIsLight(this));
}

void OmbryFooterToolbar::selectLanguage(const QString& code) {
    // A code that matches no language is ignored and the current selection stays.
    if (const std::optional<OmbryLanguage> language = fromRawValue<OmbryLanguage>(code)) {
        OmbryLanguagePreferences::shared().setSelection(*language);
    }
}

void OmbryFooterToolbar::selectAppearance(const QString& id) {
    // As with the language, an unknown id changes nothing.
    if (const std::optional<OmbryAppearanceMode> mode = fromRawValue<OmbryAppearanceMode>(id)) {
        OmbryAppearancePreferences::shared().setMode(*mode);
    }
}

void OmbryFooterToolbar::quitOmbry() {
    // Only asks for the end of the program; whoever is connected to the signal carries it out.
    emit quitRequested();
}
