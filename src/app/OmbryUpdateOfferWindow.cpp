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
    : QDialog(parent), m_offer(std::move(offer)), m_folder(std::move(folder)),
      m_opener(opener ? std::move(opener) : [](const QString& path) {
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
        new QLabel(language.formatted(QStringLiteral("Version %@"), m_offer.item.version), this);
    version->setFont(ombryFont(12));
    column->addWidget(version);
    if (!m_offer.item.notes.isEmpty()) {
        auto* notes = new QLabel(m_offer.item.notes, this);
        notes->setTextFormat(Qt::PlainText);
        notes->setWordWrap(true);
        notes->setFont(ombryFont(12));
        column->addWidget(notes);
    }
    m_message = new QLabel(this);
    m_message->setWordWrap(true);
    m_message->setFont(ombryFont(11));
    m_message->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_message->hide();
    column->addWidget(m_message);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* later = new QPushButton(language.localized(QStringLiteral("Later")), this);
    connect(later, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(later);
    m_install = new QPushButton(language.localized(QStringLiteral("Install")), this);
    m_install->setDefault(true);
    connect(m_install, &QPushButton::clicked, this, [this] {
        if (!install().isEmpty() && !m_message->isVisible()) {
            accept();
        }
    });
    buttons->addWidget(m_install);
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
    QDir().mkpath(m_folder);
    const QString path = QDir(m_folder).filePath(packageFileName(m_offer.item));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_offer.package) != m_offer.package.size() ||
        !file.commit()) {
        m_message->setText(
            language.formatted(QStringLiteral("The update could not be saved to %@."), m_folder));
        m_message->show();
        return {};
    }
    if (!m_opener(path)) {
        m_message->setText(language.formatted(
            QStringLiteral("The update was saved to %@. Open it with your package installer."),
            path));
        m_message->show();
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
