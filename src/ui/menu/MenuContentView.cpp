#include "ui/menu/MenuContentView.h"

#include "engine/OmbryController.h"
#include "preferences/OmbryAppearancePreferences.h"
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
#include "ui/menu/OmbryStatusLine.h"
#include "ui/theme/OmbryChampagneControls.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryLiquidSurface.h"
#include "ui/theme/OmbryStylePalette.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

int MenuContentView::panelHeight(std::optional<qreal> visibleHeight) {
    if (!visibleHeight) {
        return defaultHeight;
    }
    const qreal height = std::max<qreal>(*visibleHeight - screenMargin, minimumHeight);
    return static_cast<int>(std::min<qreal>(height, defaultHeight));
}

MenuContentView::MenuContentView(QWidget* parent)
    : QWidget(parent), m_scroll(new OmbryMenuScrollArea(this)), m_sections(new QWidget),
      m_header(new OmbryMenuHeader(m_sections)), m_preview(new OmbryDesktopPreview(m_sections)),
      m_status(new OmbryStatusLine(m_sections)), m_presets(new OmbryPresetTiles(m_sections)),
      m_backdropCard(new OmbryBackdropSettingsCard(m_sections)),
      m_lockedCard(new OmbryLockedWindowCard(m_sections)),
      m_callout(new OmbryPermissionCallout(m_sections)),
      m_moreOptions(new OmbryMenuMoreOptions(m_sections)), m_separator(new QWidget(this)),
      m_footerRegion(new QWidget(this)), m_footer(new OmbryFooterToolbar(m_footerRegion)),
      m_outline(new OmbryMenuGlassOutline(this)) {
    setAttribute(Qt::WA_TranslucentBackground);
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    stack->addWidget(m_scroll, 1);
    stack->addWidget(m_separator);
    stack->addWidget(m_footerRegion);

    auto* sections = new QVBoxLayout(m_sections);
    sections->setContentsMargins(20, 19, 20, 18);
    sections->setSpacing(15);
    for (QWidget* section :
         {static_cast<QWidget*>(m_header), static_cast<QWidget*>(m_preview),
          static_cast<QWidget*>(m_status), static_cast<QWidget*>(m_presets),
          static_cast<QWidget*>(m_backdropCard), static_cast<QWidget*>(m_lockedCard),
          static_cast<QWidget*>(m_callout), static_cast<QWidget*>(m_moreOptions)}) {
        sections->addWidget(section);
    }
    sections->addStretch(1);
    m_scroll->setWidget(m_sections);
    // The scroll area fills its widget by default; the glass must show.
    m_sections->setAutoFillBackground(false);

    m_separator->setFixedHeight(1);
    m_separator->setAutoFillBackground(true);
    m_footerRegion->setFixedHeight(OmbryFooterToolbar::footerHeight);
    auto* footerLayout = new QVBoxLayout(m_footerRegion);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    footerLayout->addWidget(m_footer);
    ombryLiquidSurface(m_footerRegion, 14);
    m_outline->raise();

    connect(m_backdropCard, &OmbryBackdropSettingsCard::draggingChanged, this,
            &MenuContentView::setDraggingBackdropSlider);
    connect(m_moreOptions, &OmbryMenuMoreOptions::expandedChanged, this, [this](bool expanded) {
        if (expanded) {
            // Bring the opened details into view once they have grown.
            QTimer::singleShot(OmbryMenuMoreOptions::animationMilliseconds + 20, this,
                               [this] { m_scroll->ensureWidgetVisible(m_moreOptions, 0, 18); });
        }
    });
    if (OmbryController* app = OmbryController::sharedIfInstalled()) {
        connect(app, &OmbryController::objectDidChange, this, &MenuContentView::scheduleRefresh);
    }
    connect(&OmbryAppearancePreferences::shared(), &OmbryAppearancePreferences::objectDidChange,
            this, &MenuContentView::scheduleRefresh);

    resize(panelWidth, defaultHeight);
    refresh();
}

void MenuContentView::setDraggingBackdropSlider(bool dragging) {
    m_dragging = dragging;
    m_scroll->setScrollingEnabled(!dragging);
}

void MenuContentView::scheduleRefresh() {
    if (m_refreshPending) {
        return;
    }
    m_refreshPending = true;
    QTimer::singleShot(0, this, [this] {
        m_refreshPending = false;
        if (isVisible()) {
            refresh();
        }
    });
}

void MenuContentView::refresh() {
    m_refreshPending = false;
    ombryChampagneControls(this);
    const bool light = ombryIsLight(this);
    QPalette separator = m_separator->palette();
    separator.setColor(QPalette::Window, ombryStyle(light).stroke);
    m_separator->setPalette(separator);

    m_header->refresh();
    m_status->refresh();
    m_backdropCard->refresh();
    m_lockedCard->refresh();
    const OmbryController* app = OmbryController::sharedIfInstalled();
    const bool callout =
        app && OmbryPermissionCallout::isNeeded(app->compatibilityMode(), app->hasAccessibility());
    if (callout) {
        m_callout->refresh();
    }
    m_callout->setVisible(callout);
    m_moreOptions->refresh();
    m_footer->refresh();
    update();
}

void MenuContentView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    ombryPaintMenuGlass(painter, rect(), ombryIsLight(this));
}

void MenuContentView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    m_outline->setGeometry(rect());
    m_outline->raise();
}

void MenuContentView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    refresh();
}

void MenuContentView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) {
        update();
    }
}
