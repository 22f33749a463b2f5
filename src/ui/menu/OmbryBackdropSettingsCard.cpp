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
    : OmbryGlassCard(15, parent), m_controls(new BackdropControls(true, this)),
      m_apply(new QPushButton(this)), m_feedback(new QLabel(this)) {
    QVBoxLayout* column = contentLayout();
    column->setSpacing(12);
    column->addWidget(m_controls);
    column->addWidget(m_apply, 0, Qt::AlignLeading);
    column->addWidget(m_feedback);

    m_feedback->setFont(ombryFont(10));
    m_feedback->setWordWrap(true);
    m_feedback->setTextFormat(Qt::PlainText);
    ombryAlignToInterface(m_feedback, Qt::AlignTop);
    m_feedback->setFixedHeight(29);
    m_feedback->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);

    connect(m_apply, &QPushButton::clicked, this,
            [] { OmbryController::shared().applySettings(); });
    connect(m_controls, &BackdropControls::sliderDragStarted, this,
            [this] { emit draggingChanged(true); });
    connect(m_controls, &BackdropControls::sliderDragEnded, this,
            [this] { emit draggingChanged(false); });
    refresh();
}

QString OmbryBackdropSettingsCard::feedbackText(const OmbryController& app) {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    const QString& key = app.applyFeedbackKey();
    if (key.isEmpty()) {
        return {};
    }
    return app.applyFeedbackArgument().isNull()
               ? language.localized(key)
               : language.formatted(key, app.applyFeedbackArgument());
}

void OmbryBackdropSettingsCard::refresh() {
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    ombryStyleProminentButton(m_apply, language.localized(QStringLiteral("Apply Settings")),
                              QStringLiteral("arrow.clockwise"));
    const OmbryController* app = OmbryController::sharedIfInstalled();
    m_feedback->setText(app ? feedbackText(*app) : QString());
    QPalette palette = m_feedback->palette();
    palette.setColor(QPalette::WindowText, OmbryTheme::subInk().resolved(this));
    m_feedback->setPalette(palette);
}
