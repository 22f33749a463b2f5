/*
 * Lays out a fixed column of heading, product card and update card, and works out two values on
 * the way: the version text and the maker's link. Both are computed once in the constructor and
 * nothing is observed here, so the section's own texts stay as they were when it was built. The
 * link's address comes from makerAddress(), which gathers the candidates and leaves the choice to
 * makerAddressAmong(). The static helpers touch no widget and can be called without a section.
 */
#include "ui/settings/SettingsAboutSection.h"

#include "OmbryBuildInfo.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbryMark.h"
#include "ui/settings/OmbryUpdateSettingsCard.h"
#include "ui/settings/SettingsBlocks.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryGlassCard.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QVBoxLayout>

SettingsAboutSection::SettingsAboutSection(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("aboutSection"));
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(17);
    column->addWidget(
        settingsHeading(QStringLiteral("ABOUT"), QStringLiteral("Designed to disappear."),
                        QStringLiteral("Thoughtful software, beautifully quiet."), this));

    auto* card = new OmbryGlassCard(23, this);
    QVBoxLayout* content = card->contentLayout();
    content->setSpacing(14);
    content->addWidget(new OmbryMark(91, card), 0, Qt::AlignLeading);
    content->addWidget(settingsLabel(QStringLiteral("ULVENOR OMBRY"),
                                     ombryFont(20, QFont::DemiBold, OmbryFontDesign::rounded, 1.6),
                                     SettingsInk::ink, false, card));
    // fromUtf8() turns a null or empty build string into an empty QString, which displayVersion()
    // replaces before the %@ slot is filled.
    version_ = settingsLabel(
        language.formatted(QStringLiteral("Version %@ · macOS 13+"),
                           displayVersion(QString::fromUtf8(OmbryBuildInfo::version))),
        ombryFont(12), SettingsInk::subInk, false, card);
    version_->setObjectName(QStringLiteral("versionLine"));
    content->addWidget(version_);
    content->addWidget(new SettingsRule(false, card));
    content->addWidget(settingsLabel(language.localized(QStringLiteral("Private by design")),
                                     ombryFont(13, QFont::DemiBold), SettingsInk::primary, false,
                                     card));
    content->addWidget(settingsLabel(
        language.localized(QStringLiteral(
            "OMBRY reads public window metadata in stationary mode. Compatibility mode can read "
            "window positions with Accessibility permission. OMBRY does not record your screen or "
            "capture keystrokes.")),
        ombryFont(12), SettingsInk::subInk, true, card));
    // One string serves as both target and visible text, so a README fallback shows up on the card
    // as a file address.
    const QString address = makerAddress();
    link_ = settingsLink(address, address, ombryFont(12, QFont::Medium), SettingsInk::accent, card);
    link_->setObjectName(QStringLiteral("makerLink"));
    // settingsLink() switches off the label's own opening of links; with it on, QLabel would open
    // the address itself and not emit linkActivated.
    connect(link_, &QLabel::linkActivated, this,
            [](const QString& link) { QDesktopServices::openUrl(QUrl(link)); });
    content->addWidget(link_);
    column->addWidget(card);

    column->addWidget(new OmbryUpdateSettingsCard(nullptr, this));
}

// Trimming comes first, so a version made of blanks also counts as missing: " 1.4.0 " gives 1.4.0,
// and "  " gives 0.5.10.
QString SettingsAboutSection::displayVersion(const QString& buildVersion) {
    const QString trimmed = buildVersion.trimmed();
    return trimmed.isEmpty() ? fallbackVersion : trimmed;
}

// Needs a live application object, because applicationDirPath() depends on one. cleanPath() folds
// relative steps: a program in /opt/x/bin with a doc directory of ../doc yields
// /opt/x/doc/README.md.
QString SettingsAboutSection::makerAddress() {
    // The README installed beside the program (a moved or relocated
    // installation), then the one of the source tree an uninstalled build
    // runs from.
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + u'/' +
                                              QString::fromUtf8(OmbryBuildInfo::docDirFromBinDir) +
                                              QStringLiteral("/README.md"));
    return makerAddressAmong(QString::fromUtf8(OmbryBuildInfo::makerUrl),
                             {installed, QString::fromUtf8(OmbryBuildInfo::sourceReadme)},
                             QString::fromUtf8(OmbryBuildInfo::homepageUrl));
}

QString SettingsAboutSection::makerAddressAmong(const QString& configured,
                                                const QStringList& readmes,
                                                const QString& homepage) {
    const QUrl url(configured);
    // A bare path such as /opt/x/page.html has no scheme and is passed over, as is an empty
    // string. A web address is accepted without being contacted; a file address must name an
    // existing file, and a directory does not count.
    if (url.isValid() && !url.scheme().isEmpty()) {
        if (!url.isLocalFile() || QFileInfo(url.toLocalFile()).isFile()) {
            return configured;
        }
    }
    for (const QString& readme : readmes) {
        if (!readme.isEmpty() && QFileInfo(readme).isFile()) {
            return QUrl::fromLocalFile(QFileInfo(readme).absoluteFilePath()).toString();
        }
    }
    return homepage;
}
