#include "ui/menu/OmbryFooterToolbar.h"

#include "app/SettingsWindowManager.h"
#include "platform/MemorySettingsStore.h"
#include "preferences/OmbryAppearancePreferences.h"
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

QToolButton* makeButton(QWidget* parent, int width, int maximumWidth = 0) {
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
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
    static MemorySettingsStore store;
    static OmbryLanguagePreferences* const language = [] {
        auto* preferences = new OmbryLanguagePreferences(store);
        preferences->setSelection(OmbryLanguage::english);
        return preferences;
    }();
    return language->localized(key);
}

} // namespace

OmbryFooterToolbar::OmbryFooterToolbar(QWidget* parent)
    : QWidget(parent), m_settings(makeButton(this, 0, 125)), m_keyboard(makeButton(this, 25)),
      m_language(makeButton(this, 57)), m_appearance(makeButton(this, 43)),
      m_quit(makeButton(this, 25)), m_languageMenu(new QMenu(this)),
      m_appearanceMenu(new QMenu(this)) {
    setFixedHeight(footerHeight);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(15, 0, 15, 0);
    row->setSpacing(8);
    row->addWidget(m_settings, 0, Qt::AlignVCenter);
    row->addWidget(m_keyboard, 0, Qt::AlignVCenter);
    row->addStretch(1);
    row->addSpacing(2);
    row->addWidget(m_language, 0, Qt::AlignVCenter);
    row->addWidget(m_appearance, 0, Qt::AlignVCenter);
    row->addWidget(m_quit, 0, Qt::AlignVCenter);

    m_settings->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_settings->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_settings->setFont(ombryFont(11, QFont::Medium));
    m_settings->setIconSize(QSize(14, 14));
    m_keyboard->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_keyboard->setIconSize(QSize(16, 16));
    m_quit->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_quit->setIconSize(QSize(15, 15));
    m_language->setPopupMode(QToolButton::InstantPopup);
    m_language->setFont(ombryFont(10, QFont::Medium));
    m_language->setMenu(m_languageMenu);
    m_appearance->setPopupMode(QToolButton::InstantPopup);
    m_appearance->setFont(ombryFont(10, QFont::Medium));
    m_appearance->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_appearance->setIconSize(QSize(12, 12));
    m_appearance->setMenu(m_appearanceMenu);

    // The keyboard reminder and quit speak English in every language.
    m_keyboard->setToolTip(english(QStringLiteral("Control · Option · Command · F")));
    m_keyboard->setAccessibleName(english(QStringLiteral("Keyboard shortcuts")));
    m_quit->setToolTip(english(QStringLiteral("Quit OMBRY")));
    m_quit->setAccessibleName(english(QStringLiteral("Quit OMBRY")));

    connect(m_settings, &QToolButton::clicked, this, &OmbryFooterToolbar::openSettings);
    connect(m_keyboard, &QToolButton::clicked, this, &OmbryFooterToolbar::openShortcuts);
    connect(m_quit, &QToolButton::clicked, this, &OmbryFooterToolbar::quitOmbry);
    refresh();
}

QString OmbryFooterToolbar::languageFace(const QString& effectiveCode) {
    return QStringLiteral("🌐 ") + effectiveCode.left(2).toUpper();
}

void OmbryFooterToolbar::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const OmbryAppearancePreferences& appearance = OmbryAppearancePreferences::shared();
    const bool light = ombryIsLight(this);
    const QColor tint = footerTint(light);
    const QString key = QStringList{language.effectiveCode(), rawValue(language.selection()),
                                    rawValue(appearance.mode()), ombryCss(tint)}
                            .join(QLatin1Char('|'));
    if (key == m_styleKey) {
        return;
    }
    m_styleKey = key;

    const QString buttonStyle =
        QStringLiteral("QToolButton { color: %1; background: transparent; border: none; "
                       "border-radius: 6px; padding: 0 3px; }"
                       "QToolButton:hover { background: %2; }"
                       "QToolButton::menu-indicator { image: none; width: 0; }")
            .arg(ombryCss(tint), ombryCss(QColor(tint.red(), tint.green(), tint.blue(), 28)));
    for (QToolButton* button : {m_settings, m_keyboard, m_language, m_appearance, m_quit}) {
        button->setStyleSheet(buttonStyle);
    }

    const QString settings = language.localized(QStringLiteral("Settings"));
    m_settings->setText(settings);
    m_settings->setToolTip(settings);
    m_settings->setAccessibleName(settings);
    m_settings->setIcon(ombrySymbolIcon(QStringLiteral("gearshape"), tint, 14));
    m_keyboard->setIcon(ombrySymbolIcon(QStringLiteral("keyboard"), tint, 16));
    m_quit->setIcon(ombrySymbolIcon(QStringLiteral("power"), tint, 15));

    rebuildLanguageMenu();
    rebuildAppearanceMenu();
    const QString languageTitle = language.localized(QStringLiteral("Language"));
    m_language->setToolTip(languageTitle);
    m_language->setAccessibleName(languageTitle);
    const QString appearanceTitle = language.localized(QStringLiteral("App appearance"));
    m_appearance->setToolTip(appearanceTitle);
    m_appearance->setAccessibleName(appearanceTitle);
}

void OmbryFooterToolbar::rebuildLanguageMenu() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    m_languageMenu->clear();
    ombryStylePopupMenu(m_languageMenu, ombryIsLight(this));
    m_languageMenu->setTitle(language.localized(QStringLiteral("Language")));
    m_language->setText(languageFace(language.effectiveCode()));
    for (const OmbryLanguage option : allCases<OmbryLanguage>()) {
        const QString title = option == OmbryLanguage::automatic
                                  ? language.localized(QStringLiteral("Automatic (macOS)"))
                                  : nativeName(option);
        QAction* action = m_languageMenu->addAction(title);
        const QString code = rawValue(option);
        action->setData(code);
        action->setCheckable(true);
        action->setChecked(option == language.selection());
        connect(action, &QAction::triggered, this, [this, code] { selectLanguage(code); });
    }
}

void OmbryFooterToolbar::rebuildAppearanceMenu() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const OmbryAppearanceMode current = OmbryAppearancePreferences::shared().mode();
    const QColor tint = footerTint(ombryIsLight(this));
    m_appearanceMenu->clear();
    ombryStylePopupMenu(m_appearanceMenu, ombryIsLight(this));
    m_appearanceMenu->setTitle(language.localized(QStringLiteral("App appearance")));
    m_appearance->setText(QStringLiteral("◐⌄"));
    m_appearance->setIcon(ombrySymbolIcon(symbol(current), tint, 12));
    for (const OmbryAppearanceMode mode : allCases<OmbryAppearanceMode>()) {
        const QString id = rawValue(mode);
        QAction* action = m_appearanceMenu->addAction(language.localized(id));
        action->setData(id);
        action->setCheckable(true);
        action->setChecked(mode == current);
        connect(action, &QAction::triggered, this, [this, id] { selectAppearance(id); });
    }
}

void OmbryFooterToolbar::openSettings() {
    emit settingsRequested();
    SettingsWindowManager::shared().show(0);
}

void OmbryFooterToolbar::openShortcuts() {
    // The shortcut, whether it is registered and what to do when it is not:
    // the settings window says nothing about it.
    OmbryShortcutWindow::showShared(ombryIsLight(this));
}

void OmbryFooterToolbar::selectLanguage(const QString& code) {
    if (const std::optional<OmbryLanguage> language = fromRawValue<OmbryLanguage>(code)) {
        OmbryLanguagePreferences::shared().setSelection(*language);
    }
}

void OmbryFooterToolbar::selectAppearance(const QString& id) {
    if (const std::optional<OmbryAppearanceMode> mode = fromRawValue<OmbryAppearanceMode>(id)) {
        OmbryAppearancePreferences::shared().setMode(*mode);
    }
}

void OmbryFooterToolbar::quitOmbry() {
    emit quitRequested();
}
