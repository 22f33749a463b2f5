/*
 * Shows the outcome of an update check and, on the user's request, writes the package to disk and
 * passes the file to an opener. present() chooses between the offer window and a message box, or
 * shows nothing for an automatic check without an offer. The Install button runs install(), which
 * explains a failure to save or open in message_ and leaves the window up to be read. The package
 * bytes are already in offer_, so installing downloads nothing.
 */
#include "app/OmbryUpdateOfferWindow.h"

#include "app/updates/OmbryVersion.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryPopupStyle.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

OmbryUpdateOfferWindow::OmbryUpdateOfferWindow(OmbryUpdateResult offer, QString folder,
                                               Opener opener, QWidget* parent)
    : QDialog(parent), offer_(std::move(offer)), folder_(std::move(folder)),
      opener_(opener ? std::move(opener) : [](const QString& path) {
          // fromLocalFile() keeps characters such as '#' or '%' in the path from being read as URL
          // syntax.
          return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
      }) {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    setObjectName(QStringLiteral("updateOfferWindow"));
    // Any way of closing the dialog, accept() and reject() included, deletes it, so it has to be
    // created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle(language.localized(QStringLiteral("Software Updates")));
    setLayoutDirection(language.direction());
    setMinimumWidth(420);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 20, 22, 18);
    column->setSpacing(10);
    auto* title = new QLabel(
        language.localized(QStringLiteral("A new version of OMBRY is available.")), this);
    title->setTextFormat(Qt::PlainText);
    title->setFont(ombryFont(15, QFont::DemiBold));
    title->setWordWrap(true);
    column->addWidget(title);
    auto* version =
        new QLabel(language.formatted(QStringLiteral("Version %@"), offer_.item.version), this);
    // Feed text is shown as it is, never as markup: a version or notes
    // holding tags must not restyle the window or make it load anything.
    version->setTextFormat(Qt::PlainText);
    version->setFont(ombryFont(12));
    column->addWidget(version);
    if (!offer_.item.notes.isEmpty()) {
        auto* notes = new QLabel(offer_.item.notes, this);
        notes->setTextFormat(Qt::PlainText);
        notes->setWordWrap(true);
        notes->setFont(ombryFont(12));
        column->addWidget(notes);
    }
    message_ = new QLabel(this);
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setFont(ombryFont(11));
    // Selectable, so that the path in the message can be copied.
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_->hide();
    column->addWidget(message_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* later = new QPushButton(language.localized(QStringLiteral("Later")), this);
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(later);
    install_ = new QPushButton(language.localized(QStringLiteral("Install")), this);
    install_->setDefault(true);
    connect(install_, &QPushButton::clicked, this, [this] {
        // A returned path is not enough to close: install() also returns it when the file was
        // saved but nothing opened it. The message is showing then, and the window stays.
        if (!install().isEmpty() && !message_->isVisible()) {
            accept();
        }
    });
    buttons->addWidget(install_);
    column->addLayout(buttons);
    ombryStylePopupWindow(this, ombryIsLight(nullptr));
}

QString OmbryUpdateOfferWindow::packageFileName(const OmbryAppcastItem& item, int copy) {
    // Only a verified version (digits, ASCII letters, '.', '-', never two
    // dots in a row) goes in; anything else gets no version at all.
    const QString version = ombryIsVersion(item.version) ? item.version : QStringLiteral("update");
    // Either sign is enough: the declared type, or a path ending in .deb in any letter case.
    // path() leaves out the query, so "/ombry.DEB?x=1" counts as well.
    const bool debian = item.type == QLatin1String("application/vnd.debian.binary-package") ||
                        item.packageUrl.path().endsWith(QLatin1String(".deb"), Qt::CaseInsensitive);
    const QString extension = debian ? QStringLiteral(".deb") : QStringLiteral(".package");
    const QString suffix = copy > 1 ? QStringLiteral(" (%1)").arg(copy) : QString();
    // Version 1.4.0 of a Debian package becomes "ulvenor-ombry-1.4.0.deb" as copy 1 and
    // "ulvenor-ombry-1.4.0 (2).deb" as copy 2.
    return QStringLiteral("ulvenor-ombry-%1%2%3").arg(version, suffix, extension);
}

QString OmbryUpdateOfferWindow::install() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    // A folder that cannot be made shows up below as a file that cannot be opened.
    QDir().mkpath(folder_);
    // Never over a file that is there: the first free name, taken
    // exclusively so that nothing appearing meanwhile is written over.
    QString path;
    QFile file;
    // With the first two names taken, the third is used. With all 100 taken, path stays empty and
    // the save is reported as failed.
    for (int copy = 1; copy <= 100 && path.isEmpty(); ++copy) {
        const QString candidate = QDir(folder_).filePath(packageFileName(offer_.item, copy));
        file.setFileName(candidate);
        // exists() follows links and is false for a broken one, although the link still occupies
        // the name. The separate isSymLink() test makes the loop try the next name instead of
        // giving up.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            path = candidate;
        } else if (!QFileInfo::exists(candidate) && !QFileInfo(candidate).isSymLink()) {
            break; // not in the way: the folder refuses writing
        }
    }
    // A short write, as on a full disk, counts as a failure. flush() hands Qt's buffer to the
    // system, so an error that write() did not show yet turns up here.
    const bool written =
        !path.isEmpty() && file.write(offer_.package) == offer_.package.size() && file.flush();
    file.close();
    if (!written) {
        // path is set only after an exclusive open, so the partial file removed here is one this
        // call created.
        if (!path.isEmpty()) {
            QFile::remove(path);
        }
        message_->setText(
            language.formatted(QStringLiteral("The update could not be saved to %@."), folder_));
        message_->show();
        return {};
    }
    // A package that nothing opens stays on disk and still counts as saved: its path is returned
    // below.
    if (!opener_(path)) {
        message_->setText(language.formatted(
            QStringLiteral("The update was saved to %@. Open it with your package installer."),
            path));
        message_->show();
    }
    return path;
}

void OmbryUpdateOfferWindow::present(const OmbryUpdateResult& result, bool userInitiated) {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    if (result.kind == OmbryUpdateResult::Kind::available) {
        QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        // writableLocation() returns an empty string when it cannot determine the folder.
        if (folder.isEmpty()) {
            folder = QDir::homePath();
        }
        // No parent and no stored pointer: the window frees itself when it is closed.
        auto* window = new OmbryUpdateOfferWindow(result, folder);
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
    // An automatic check stays silent both when nothing newer exists and when it failed.
    if (!userInitiated) {
        return;
    }
    auto* box =
        new QMessageBox(result.kind == OmbryUpdateResult::Kind::upToDate ? QMessageBox::Information
                                                                         : QMessageBox::Warning,
                        language.localized(QStringLiteral("Software Updates")),
                        language.localized(result.kind == OmbryUpdateResult::Kind::upToDate
                                               ? QStringLiteral("You're up to date.")
                                               : result.errorKey),
                        QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setLayoutDirection(language.direction());
    ombryStylePopupWindow(box, ombryIsLight(nullptr));
    // show() returns at once, unlike exec(), so the caller is not held up until the box is
    // answered.
    box->show();
}
