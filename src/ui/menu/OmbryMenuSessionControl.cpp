#include "ui/menu/OmbryMenuSessionControl.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbryMenuButtons.h"
#include "ui/menu/OmbrySymbolLabel.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryTextDirection.h"
#include "ui/theme/OmbryTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

const QList<int>& OmbryMenuSessionControl::lengths() {
    static const QList<int> minutes{25, 50};
    return minutes;
}

OmbryMenuSessionControl::OmbryMenuSessionControl(QWidget* parent)
    : QWidget(parent),
      m_title(new OmbrySymbolLabel(QStringLiteral("timer"), ombryFont(12, QFont::DemiBold), this)),
      m_clock(new QLabel(this)), m_pauseResume(new QToolButton(this)),
      m_reset(new QToolButton(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* clockRow = new QHBoxLayout;
    clockRow->setContentsMargins(0, 0, 0, 0);
    clockRow->addWidget(m_title, 1, Qt::AlignVCenter);
    clockRow->addWidget(m_clock, 0, Qt::AlignVCenter);
    column->addLayout(clockRow);
    QFont clockFont = ombryFont(17, QFont::Medium, OmbryFontDesign::monospaced);
    m_clock->setFont(clockFont);
    m_clock->setTextFormat(Qt::PlainText);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    for (const int minutes : lengths()) {
        auto* button = new QPushButton(this);
        connect(button, &QPushButton::clicked, this,
                [minutes] { OmbryController::shared().startSession(minutes); });
        buttons->addWidget(button);
        m_lengthButtons << button;
    }
    buttons->addStretch(1);
    buttons->addWidget(m_pauseResume);
    buttons->addWidget(m_reset);
    column->addLayout(buttons);

    connect(m_pauseResume, &QToolButton::clicked, this, [this] {
        OmbryController& app = OmbryController::shared();
        if (m_offersPause) {
            app.pauseSession();
        } else {
            app.startSession();
        }
    });
    connect(m_reset, &QToolButton::clicked, this, [] { OmbryController::shared().resetSession(); });
    refresh();
}

void OmbryMenuSessionControl::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const QColor ink = OmbryTheme::ink().resolved(this);
    const QColor bronze = OmbryTheme::bronze().resolved(this);
    m_title->setText(language.localized(QStringLiteral("Focus session")));
    m_title->setColor(ink);
    for (int i = 0; i < m_lengthButtons.size(); ++i) {
        ombryStyleBorderedButton(m_lengthButtons[i],
                                 language.formattedCount(QStringLiteral("%lld min"), lengths()[i]));
    }
    const OmbryController* app = OmbryController::sharedIfInstalled();
    m_clock->setText(app ? ombryLocalDigits(app->sessionTimeLabel()) : QString());
    QPalette palette = m_clock->palette();
    palette.setColor(QPalette::WindowText, bronze);
    m_clock->setPalette(palette);

    m_offersPause = app && app->sessionIsRunning();
    if (m_offersPause) {
        ombryStyleIconButton(m_pauseResume, QStringLiteral("pause.fill"),
                             language.localized(QStringLiteral("Pause focus session")), ink, 13,
                             24);
    } else {
        ombryStyleIconButton(m_pauseResume, QStringLiteral("play.fill"),
                             language.localized(QStringLiteral("Resume focus session")), ink, 13,
                             24);
    }
    m_pauseResume->setProperty("ombrySymbol", m_offersPause ? QStringLiteral("pause.fill")
                                                            : QStringLiteral("play.fill"));
    ombryStyleIconButton(m_reset, QStringLiteral("arrow.counterclockwise"),
                         language.localized(QStringLiteral("Reset focus session")), ink, 13, 24);
}
