#pragma once

// The About section of the settings window: the product card (mark, name,
// version line, privacy statement, the maker's link) and the software-update
// card.

#include <QString>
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
    /// The maker's page: the build's setting (by default the README installed
    /// with the application).
    static QString makerAddress();

    QLabel* versionLabel() const { return version_; }
    QLabel* linkLabel() const { return link_; }

private:
    QLabel* version_;
    QLabel* link_;
};
