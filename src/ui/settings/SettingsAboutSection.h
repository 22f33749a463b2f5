#pragma once

// The About section of the settings window: the product card (mark, name,
// version line, privacy statement, the maker's link) and the software-update
// card.

#include <QString>
#include <QStringList>
#include <QWidget>

class QLabel;

class SettingsAboutSection : public QWidget {
    Q_OBJECT
public:
    /// The version shown when the build carries none.
    static inline const QString fallbackVersion = QStringLiteral("0.5.10");

    explicit SettingsAboutSection(QWidget* parent = nullptr);

    /// buildVersion, or the fallback when it is empty.
    static QString displayVersion(const QString& buildVersion);
    /// The maker's page: makerAddressAmong() this build's candidates.
    static QString makerAddress();
    /// The first of these that exists: configured when it is a web address
    /// or names an existing file; then each README file of readmes that
    /// exists (as a file address); else homepage. A link the user follows
    /// must open something, and an uninstalled build has no installed README.
    static QString makerAddressAmong(const QString& configured, const QStringList& readmes,
                                     const QString& homepage);

    QLabel* versionLabel() const { return version_; }
    QLabel* linkLabel() const { return link_; }

private:
    QLabel* version_;
    QLabel* link_;
};
