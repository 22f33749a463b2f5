/*
 * Assembles the menu panel: a scrolling column of cards, a hairline and a fixed footer over a
 * painted glass background. The child widgets are built once in the constructor; afterwards
 * refresh() brings them up to date with the controller and the preferences. Change signals reach
 * it through scheduleRefresh(), which merges bursts and skips a hidden panel, and showEvent()
 * catches up when the panel opens. The outline lies outside the layout, so resizeEvent() has to
 * keep it fitted and on top.
 */
#include "ui/menu/MenuContentView.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/OmbryBackdropSettingsCard.h"
#include "ui/menu/OmbryDesktopPreview.h"
#include "ui/menu/OmbryFooterToolbar.h"
#include "ui/menu/OmbryLockedWindowCard.h"
#include "ui/menu/OmbryMenuGlass.h"
#include "ui/menu/OmbryMenuHeader.h"
#include "ui/menu/OmbryMenuMoreOptions.h"
#include "ui/menu/OmbryMenuScrollArea.h"
#include "ui/menu/OmbryPermissionCallout.h"
#include "ui/menu/OmbryPresetTiles.h"
#include "ui/menu/OmbrySettingsProblemLine.h"
#include "ui/menu/OmbrySetupProblemLine.h"
#include "ui/menu/OmbryStatusLine.h"
#include "ui/menu/OmbrySymbolLabel.h"
#include "ui/theme/OmbryChampagneControls.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryFonts.h"
#include "ui/theme/OmbryLiquidSurface.h"
#include "ui/theme/OmbryStylePalette.h"
#include "ui/theme/OmbryTextDirection.h"
#include "ui/theme/OmbryTheme.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

// Without a known screen height the default applies. Otherwise the margin is taken off, the result
// is raised to the minimum and then capped at the default. The minimum therefore wins on a very
// low screen, even if the panel is then taller than the space left. The cast drops fractions, so
// 500.8 gives 500.
int MenuContentView::panelHeight(std::optional<qreal> visibleHeight) {
    if (!visibleHeight) {
        return defaultHeight;
    }
    const qreal height = std::max<qreal>(*visibleHeight - screenMargin, minimumHeight);
    return static_cast<int>(std::min<qreal>(height, defaultHeight));
}

// The cards take sections_ as parent, so it must be initialised before them. It has no parent of
// its own until setWidget() below hands it to the scroll area, which then owns it.
MenuContentView::MenuContentView(QWidget* parent)
    : QWidget(parent), scroll_(new OmbryMenuScrollArea(this)), sections_(new QWidget),
      header_(new OmbryMenuHeader(sections_)), preview_(new OmbryDesktopPreview(sections_)),
      status_(new OmbryStatusLine(sections_)),
      settingsProblem_(new OmbrySettingsProblemLine(sections_)),
      setupProblem_(new OmbrySetupProblemLine(sections_)),
      presets_(new OmbryPresetTiles(sections_)),
      backdropCard_(new OmbryBackdropSettingsCard(sections_)),
      lockedCard_(new OmbryLockedWindowCard(sections_)),
      callout_(new OmbryPermissionCallout(sections_)),
      moreOptions_(new OmbryMenuMoreOptions(sections_)), separator_(new QWidget(this)),
      footerRegion_(new QWidget(this)), footer_(new OmbryFooterToolbar(footerRegion_)),
      noTrayHint_(new OmbrySymbolLabel(QStringLiteral("info.circle"), ombryFont(10.5), sections_)),
      outline_(new OmbryMenuGlassOutline(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    // The stretch factor gives the scroll area all height that the separator and footer, both of
    // fixed height, leave over.
    stack->addWidget(scroll_, 1);
    stack->addWidget(separator_);
    stack->addWidget(footerRegion_);

    auto* sections = new QVBoxLayout(sections_);
    sections->setContentsMargins(20, 19, 20, 18);
    sections->setSpacing(15);
    // The order of this list is the order on screen from top to bottom. The casts give the braced
    // list a single element type.
    for (QWidget* section :
         {static_cast<QWidget*>(header_), static_cast<QWidget*>(noTrayHint_),
          static_cast<QWidget*>(preview_), static_cast<QWidget*>(status_),
          static_cast<QWidget*>(setupProblem_), static_cast<QWidget*>(settingsProblem_),
          static_cast<QWidget*>(presets_), static_cast<QWidget*>(backdropCard_),
          static_cast<QWidget*>(lockedCard_), static_cast<QWidget*>(callout_),
          static_cast<QWidget*>(moreOptions_)}) {
        sections->addWidget(section);
    }
    // Takes up spare height, so the cards stay together at the top when they are shorter than the
    // viewport.
    sections->addStretch(1);
    noTrayHint_->setObjectName(QStringLiteral("noTrayHint"));
    noTrayHint_->setMaximumLines(3);
    ombryAlignToInterface(noTrayHint_->textLabel());
    noTrayHint_->hide();
    scroll_->setWidget(sections_);
    // The scroll area fills its widget by default; the glass must show.
    sections_->setAutoFillBackground(false);

    separator_->setFixedHeight(1);
    // A plain QWidget paints no background by itself; with this it fills with the palette's Window
    // colour, which refresh() sets.
    separator_->setAutoFillBackground(true);
    footerRegion_->setFixedHeight(OmbryFooterToolbar::footerHeight);
    auto* footerLayout = new QVBoxLayout(footerRegion_);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    footerLayout->addWidget(footer_);
    ombryLiquidSurface(footerRegion_, 14);
    outline_->raise();

    connect(backdropCard_, &OmbryBackdropSettingsCard::draggingChanged, this,
            &MenuContentView::setDraggingBackdropSlider);
    // Passing this as the context of both the connection and the timer drops the pending call if
    // the panel is destroyed before the delay ends.
    connect(moreOptions_, &OmbryMenuMoreOptions::expandedChanged, this, [this](bool expanded) {
        if (expanded) {
            // Bring the opened details into view once they have grown.
            QTimer::singleShot(OmbryMenuMoreOptions::animationMilliseconds + 20, this,
                               [this] { scroll_->ensureWidgetVisible(moreOptions_, 0, 18); });
        }
    });
    if (OmbryController* app = OmbryController::sharedIfInstalled()) {
        connect(app, &OmbryController::objectDidChange, this, &MenuContentView::scheduleRefresh);
    }
    // Connected to the signal sent after the change, so the refresh reads the new mode.
    connect(&OmbryAppearancePreferences::shared(), &OmbryAppearancePreferences::objectDidChange,
            this, &MenuContentView::scheduleRefresh);

    resize(panelWidth, defaultHeight);
    refresh();
}

void MenuContentView::setNoTrayHint(bool shown) {
    // Visibility is set first because refresh() composes the hint's text only while the hint is
    // not hidden.
    noTrayHint_->setVisible(shown);
    refresh();
}

void MenuContentView::setDraggingBackdropSlider(bool dragging) {
    dragging_ = dragging;
    // Scrolling is off during a slider drag, so the same movement cannot also shift the column
    // under the pointer.
    scroll_->setScrollingEnabled(!dragging);
}

// Merges changes: the first one queues a zero-delay timer and later ones return early until it
// fires, so three signals in one pass of the event loop cost one refresh.
void MenuContentView::scheduleRefresh() {
    if (refreshPending_) {
        return;
    }
    refreshPending_ = true;
    QTimer::singleShot(0, this, [this] {
        refreshPending_ = false;
        // A hidden panel skips the work, since showEvent() refreshes it anyway.
        if (isVisible()) {
            refresh();
        }
    });
}

void MenuContentView::refresh() {
    // Direct calls also end the pending state, so a change that arrives after this one can queue a
    // refresh of its own.
    refreshPending_ = false;
    ombryChampagneControls(this);
    const bool light = ombryIsLight(this);
    QPalette separator = separator_->palette();
    separator.setColor(QPalette::Window, ombryStyle(light).stroke);
    separator_->setPalette(separator);

    header_->refresh();
    status_->refresh();
    settingsProblem_->refresh();
    setupProblem_->refresh();
    backdropCard_->refresh();
    lockedCard_->refresh();
    const OmbryController* app = OmbryController::sharedIfInstalled();
    // Without a controller the callout stays hidden. When it is needed, its content is updated
    // before it becomes visible.
    const bool callout =
        app && OmbryPermissionCallout::isNeeded(app->compatibilityMode(), app->hasAccessibility());
    if (callout) {
        callout_->refresh();
    }
    callout_->setVisible(callout);
    moreOptions_->refresh();
    footer_->refresh();
    // Tests isHidden() rather than isVisible(): a child of a panel not yet shown is never visible,
    // and the hint would miss its text until the panel opens.
    if (!noTrayHint_->isHidden()) {
        noTrayHint_->setColor(OmbryTheme::subInk().resolved(this));
        // The command stays left to right inside a right-to-left line, and
        // whole: word joiners keep the line from breaking at its hyphens.
        QString command = showMenuCommand;
        command.replace(u'-', QStringLiteral("-\u2060"));
        // U+2066 opens a left-to-right isolate and U+2069 closes it, so the two must stay paired
        // around the command. They travel inside the argument and so follow the placeholder
        // wherever a translation puts it.
        noTrayHint_->setText(OmbryLanguagePreferences::shared().formatted(
            QStringLiteral("No tray on this desktop. Open this panel again with %@."),
            QChar(0x2066) + command + QChar(0x2069)));
    }
    update();
}

void MenuContentView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    ombryPaintMenuGlass(painter, rect(), ombryIsLight(this));
}

void MenuContentView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // No layout manages the outline, so it is sized here by hand and raised again above its
    // siblings.
    outline_->setGeometry(rect());
    outline_->raise();
}

void MenuContentView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void MenuContentView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // This widget paints the glass itself, so it asks for a repaint when the direction flips.
    if (event->type() == QEvent::LayoutDirectionChange) {
        update();
    }
}
