/*
 * Turns clicks into session commands on the controller and shows the controller's state as a clock
 * and a pause or resume button. Commands go straight to OmbryController, while everything
 * displayed is read back in refresh(). The control has no timer of its own, so the clock moves and
 * the icon changes only when refresh() is called.
 */
#include "ui/menu/OmbryMenuSessionControl.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbryMenuButtons.h"
#include "ui/menu/OmbrySymbolLabel.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryTabularLabel.h"
#include "ui/theme/OmbryTextDirection.h"
#include "ui/theme/OmbryTheme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The list is built on the first call and lives until the program ends, so the reference stays
// valid. The constructor and refresh() both rely on its order.
const QList<int>& OmbryMenuSessionControl::lengths() {
    static const QList<int> minutes{25, 50};
    return minutes;
}

OmbryMenuSessionControl::OmbryMenuSessionControl(QWidget* parent)
    : QWidget(parent),
      title_(new OmbrySymbolLabel(QStringLiteral("timer"), ombryFont(12, QFont::DemiBold), this)),
      clock_(new OmbryTabularLabel(this)), pauseResume_(new QToolButton(this)),
      reset_(new QToolButton(this)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto* clockRow = new QHBoxLayout;
    clockRow->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the title all spare width, which pushes the clock to the trailing edge.
    clockRow->addWidget(title_, 1, Qt::AlignVCenter);
    clockRow->addWidget(clock_, 0, Qt::AlignVCenter);
    column->addLayout(clockRow);
    QFont clockFont = ombryFont(17, QFont::Medium, OmbryFontDesign::monospaced);
    clock_->setFont(clockFont);
    clock_->setTextFormat(Qt::PlainText);

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    for (const int minutes : lengths()) {
        auto* button = new QPushButton(this);
        // minutes is captured by value because the loop variable is gone by the time a click
        // arrives.
        connect(button, &QPushButton::clicked, this,
                [minutes] { OmbryController::shared().startSession(minutes); });
        buttons->addWidget(button);
        lengthButtons_ << button;
    }
    buttons->addStretch(1);
    buttons->addWidget(pauseResume_);
    buttons->addWidget(reset_);
    column->addLayout(buttons);

    connect(pauseResume_, &QToolButton::clicked, this, [this] {
        OmbryController& app = OmbryController::shared();
        // Follows what the button last showed, not the session's state at the moment of the click,
        // so the action matches the icon the user saw.
        if (offersPause_) {
            app.pauseSession();
        } else {
            app.startSession();
        }
    });
    connect(reset_, &QToolButton::clicked, this, [] { OmbryController::shared().resetSession(); });
    refresh();
}

void OmbryMenuSessionControl::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const QColor ink = OmbryTheme::ink().resolved(this);
    const QColor bronze = OmbryTheme::bronze().resolved(this);
    title_->setText(language.localized(QStringLiteral("Focus session")));
    title_->setColor(ink);
    for (int i = 0; i < lengthButtons_.size(); ++i) {
        // Button i was created for length i, so the same index fits both lists; the texts before
        // translation are "25 min" and "50 min".
        ombryStyleBorderedButton(lengthButtons_[i],
                                 language.formattedCount(QStringLiteral("%lld min"), lengths()[i]));
    }
    const OmbryController* app = OmbryController::sharedIfInstalled();
    // Without a controller the clock is empty and, since offersPause_ becomes false below, the
    // button shows resume.
    clock_->setText(app ? ombryLocalDigits(app->sessionTimeLabel()) : QString());
    QPalette palette = clock_->palette();
    palette.setColor(QPalette::WindowText, bronze);
    clock_->setPalette(palette);

    offersPause_ = app && app->sessionIsRunning();
    if (offersPause_) {
        ombryStyleIconButton(pauseResume_, QStringLiteral("pause.fill"),
                             language.localized(QStringLiteral("Pause focus session")), ink, 13,
                             24);
    } else {
        ombryStyleIconButton(pauseResume_, QStringLiteral("play.fill"),
                             language.localized(QStringLiteral("Resume focus session")), ink, 13,
                             24);
    }
    // Keeps the name of the current symbol readable on the button and has to follow the same
    // choice as the icon above.
    pauseResume_->setProperty("ombrySymbol", offersPause_ ? QStringLiteral("pause.fill")
                                                          : QStringLiteral("play.fill"));
    ombryStyleIconButton(reset_, QStringLiteral("arrow.counterclockwise"),
                         language.localized(QStringLiteral("Reset focus session")), ink, 13, 24);
}
