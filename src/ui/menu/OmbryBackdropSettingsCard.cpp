/*
 * Builds the card once and refills it on demand. The constructor lays out the controls, button and
 * feedback line and wires their signals; refresh() then sets the texts and colours that depend on
 * language, appearance and controller. Apply goes straight to the shared controller, while slider
 * drags are passed on as draggingChanged().
 */
#include "ui/menu/OmbryBackdropSettingsCard.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbryMenuButtons.h"
#include "ui/settings/BackdropControls.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryTextDirection.h"
#include "ui/theme/OmbryTheme.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

OmbryBackdropSettingsCard::OmbryBackdropSettingsCard(QWidget* parent)
    : OmbryGlassCard(15, parent), controls_(new BackdropControls(true, this)),
      apply_(new QPushButton(this)), feedback_(new QLabel(this)) {
    QVBoxLayout* column = contentLayout();
    column->setSpacing(12);
    column->addWidget(controls_);
    column->addWidget(apply_, 0, Qt::AlignLeading);
    column->addWidget(feedback_);

    feedback_->setFont(ombryFont(10));
    feedback_->setWordWrap(true);
    feedback_->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(feedback_, Qt::AlignTop);
    feedback_->setFixedHeight(29);
    // Ignoring the width hint keeps a long message from widening the card; it wraps inside the
    // fixed height instead.
    feedback_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    connect(apply_, &QPushButton::clicked, this, [] { OmbryController::shared().applySettings(); });
    connect(controls_, &BackdropControls::sliderDragStarted, this,
            [this] { emit draggingChanged(true); });
    connect(controls_, &BackdropControls::sliderDragEnded, this,
            [this] { emit draggingChanged(false); });
    refresh();
}

QString OmbryBackdropSettingsCard::feedbackText(const OmbryController& app) {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const QString& key = app.applyFeedbackKey();
    if (key.isEmpty()) {
        return {};
    }
    // A null argument means the message has no placeholder to fill. An argument that is empty but
    // not null still goes through formatted().
    return app.applyFeedbackArgument().isNull()
               ? language.localized(key)
               : language.formatted(key, app.applyFeedbackArgument());
}

void OmbryBackdropSettingsCard::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    ombryStyleProminentButton(apply_, language.localized(QStringLiteral("Apply Settings")),
                              QStringLiteral("arrow.clockwise"));
    // Without an installed controller the line is emptied, so an earlier message does not linger.
    const OmbryController* app = OmbryController::sharedIfInstalled();
    feedback_->setText(app ? feedbackText(*app) : QString());
    QPalette palette = feedback_->palette();
    // The colour is resolved for this widget's current appearance, so it has to be set again on
    // each refresh.
    palette.setColor(QPalette::WindowText, OmbryTheme::subInk().resolved(this));
    feedback_->setPalette(palette);
}
