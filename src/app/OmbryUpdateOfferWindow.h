#pragma once

// What the user sees of an update check: a small window offering a newer,
// verified release (version, notes, "Install" and "Later"), or a message with
// the outcome of a check the user started ("You're up to date." or why it
// failed). "Install" saves the verified package in the download folder and
// opens it with the desktop's handler for packages; when nothing opens it,
// the window says where it was saved. Main thread.

#include "app/updates/OmbryUpdateCheck.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;

class OmbryUpdateOfferWindow : public QDialog {
    Q_OBJECT
public:
    /// Opens the file it saved; returns whether something opened it
    /// (replaced in tests).
    using Opener = std::function<bool(const QString& path)>;

    OmbryUpdateOfferWindow(OmbryUpdateResult offer, QString folder, Opener opener = {},
                           QWidget* parent = nullptr);

    /// Shows result in a window of its own (a user-initiated check shows every
    /// outcome, an automatic one only offers).
    static void present(const OmbryUpdateResult& result, bool userInitiated);

    /// The package's file name, from a fixed pattern:
    /// "ulvenor-ombry-<version>.deb" (".package" when it is no Debian
    /// package), with " (<copy>)" before the extension from the second copy
    /// on. Nothing of the address goes in, and a version that is not one
    /// becomes "update", so no name holds a '/' or "..".
    static QString packageFileName(const OmbryAppcastItem& item, int copy = 1);

    /// Saves the package into the folder under the first free name (never
    /// over an existing file) and opens it; returns the path written, or ""
    /// when it could not be written.
    QString install();

    QLabel* messageLabel() const { return message_; }
    QPushButton* installButton() const { return install_; }

private:
    OmbryUpdateResult offer_;
    QString folder_;
    Opener opener_;
    QLabel* message_;
    QPushButton* install_;
};
