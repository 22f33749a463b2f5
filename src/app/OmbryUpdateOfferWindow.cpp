#include "app/OmbryUpdateOfferWindow.h"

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
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

OmbryUpdateOfferWindow::OmbryUpdateOfferWindow(OmbryUpdateResult offer, QString folder,
                                               Opener opener, QWidget* parent)
    : QDialog(parent), offer_(std::move(offer)), folder_(std::move(folder)),
      opener_(opener ? std::move(opener) : [](const QString& path) {
          return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
      }) {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    setObjectName(QStringLiteral("updateOfferWindow"));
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
    title->setFont(ombryFont(15, QFont::DemiBold));
    title->setWordWrap(true);
    column->addWidget(title);
    auto* version =
        new QLabel(language.formatted(QStringLiteral("Version %@"), offer_.item.version), this);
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
    message_->setWordWrap(true);
    message_->setFont(ombryFont(11));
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
        if (!install().isEmpty() && !message_->isVisible()) {
            accept();
        }
    });
    buttons->addWidget(install_);
    column->addLayout(buttons);
    ombryStylePopupWindow(this, ombryIsLight(nullptr));
}

QString OmbryUpdateOfferWindow::packageFileName(const OmbryAppcastItem& item) {
    QString name = QFileInfo(item.packageUrl.path()).fileName();
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._+~-]")), QStringLiteral("_"));
    if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) {
        name = QStringLiteral("ulvenor-ombry-%1.package").arg(item.version);
    }
    return name;
}

QString OmbryUpdateOfferWindow::install() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    QDir().mkpath(folder_);
    const QString path = QDir(folder_).filePath(packageFileName(offer_.item));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(offer_.package) != offer_.package.size() ||
        !file.commit()) {
        message_->setText(
            language.formatted(QStringLiteral("The update could not be saved to %@."), folder_));
        message_->show();
        return {};
    }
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
        if (folder.isEmpty()) {
            folder = QDir::homePath();
        }
        auto* window = new OmbryUpdateOfferWindow(result, folder);
        window->show();
        window->raise();
        window->activateWindow();
        return;
    }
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
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setLayoutDirection(language.direction());
    ombryStylePopupWindow(box, ombryIsLight(nullptr));
    box->show();
}
