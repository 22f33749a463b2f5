/*
 * Shows, places and hides the tray panel, and keeps its content in line with language and
 * appearance. toggle() leads to open() or close(); open() sizes and places the window before
 * showing it, and showEvent() then refreshes the content. A language change replaces the content
 * on a later turn of the event loop, while an appearance change restyles the existing one. Closing
 * only hides the window, so it is reused for the next opening.
 */
#include "ui/menu/OmbryMenuWindow.h"

#include "engine/OmbryController.h"
#include "platform/ToolkitWindowPort.h"
#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "ui/menu/MenuContentView.h"
#include "ui/menu/OmbryFooterToolbar.h"
#include "ui/menu/OmbryMenuGlass.h"
#include "ui/theme/OmbryChampagneControls.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryContinuousRect.h"
#include "ui/theme/OmbryWindowMaterial.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Gap between the icon (or the screen's edge) and the panel.
constexpr int kGap = 6;
// A toggle this soon after the panel hid itself belongs to the same click.
constexpr qint64 kSameClickMilliseconds = 300;

} // namespace

OmbryMenuWindow::OmbryMenuWindow(ToolkitWindowPort* windows, QWidget* parent)
    : QWidget(parent, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint),
      windows_(windows) {
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("ULVENOR OMBRY"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildContent();

    connect(&OmbryLanguagePreferences::shared(), &OmbryLanguagePreferences::objectDidChange, this,
            &OmbryMenuWindow::scheduleRebuild);
    connect(&OmbryAppearancePreferences::shared(), &OmbryAppearancePreferences::objectDidChange,
            this, &OmbryMenuWindow::applyAppearance);
}

QPoint OmbryMenuWindow::placement(const std::optional<QRect>& icon, const QRect& screen,
                                  QSize size) {
    // right() is the last column inside the rectangle, hence the + 1. For a panel 384 wide on a
    // screen from 0 to 1919, maxX is 1920 - 384 - 6 = 1530.
    const int maxX = std::max(screen.left(), screen.right() + 1 - size.width() - kGap);
    const int maxY = std::max(screen.top(), screen.bottom() + 1 - size.height());
    if (!icon || !icon->isValid()) {
        return {maxX, screen.top() + kGap};
    }
    // An icon 24 wide at x 1788 has its centre at 1799; centring gives 1607, which is pulled back
    // to 1530. With that icon at the top edge, bottom() is 23 and y becomes 30.
    const int x = std::clamp(icon->center().x() - size.width() / 2, screen.left() + kGap, maxX);
    const bool upperHalf = icon->center().y() < screen.center().y();
    const int y = upperHalf ? icon->bottom() + 1 + kGap : icon->top() - kGap - size.height();
    return {x, std::clamp(y, screen.top(), maxY)};
}

QScreen* OmbryMenuWindow::screenFor(const std::optional<QRect>& anchor) const {
    if (anchor && anchor->isValid()) {
        if (QScreen* screen = QGuiApplication::screenAt(anchor->center())) {
            return screen;
        }
    }
    return QGuiApplication::primaryScreen();
}

void OmbryMenuWindow::open(const std::optional<QRect>& anchor) {
    QScreen* screen = screenFor(anchor);
    std::optional<qreal> visibleHeight;
    QRect available(0, 0, MenuContentView::panelWidth, MenuContentView::defaultHeight);
    if (screen != nullptr) {
        available = screen->availableGeometry();
        visibleHeight = available.height();
    }
    const QSize size(MenuContentView::panelWidth, MenuContentView::panelHeight(visibleHeight));
    setFixedSize(size);
    move(placement(anchor, available, size));
    // Reloaded ahead of applyAppearance() and show(), which both refresh the content.
    if (OmbryController* app = OmbryController::sharedIfInstalled()) {
        app->reloadFocusWindows();
    }
    applyAppearance();
    // Without a compositor the clear corners would show black: cut them off.
    if (windows_ == nullptr || windows_->compositorRunning()) {
        clearMask();
    } else {
        setMask(
            QRegion(ombryContinuousRect(QRectF(QPointF(0, 0), QSizeF(size)), ombryMenuGlassRadius)
                        .toFillPolygon()
                        .toPolygon()));
    }
    show();
    raise();
    activateWindow();
    if (windows_ != nullptr) {
        // With no icon to hang from, the panel sits at the top right; where
        // move() has no effect (Wayland), the window system is asked.
        if (!anchor || !anchor->isValid()) {
            windows_->anchorTopRight(windowTitle(), size, kGap);
        }
        ombryRequestBlurBehind(*windows_, this);
    }
}

void OmbryMenuWindow::toggle(const std::optional<QRect>& anchor) {
    if (isVisible()) {
        close();
        return;
    }
    // The popup hides on the press outside it, so the click on the icon finds it already closed.
    // At 80 ms after hiding the toggle is ignored, at 500 ms it opens. Before the first hide the
    // timer is invalid and the panel opens at once.
    if (sinceHidden_.isValid() && sinceHidden_.elapsed() < kSameClickMilliseconds) {
        return;
    }
    open(anchor);
}

void OmbryMenuWindow::setNoTrayHint(bool shown) {
    noTrayHint_ = shown;
    if (content_) {
        content_->setNoTrayHint(shown);
    }
}

void OmbryMenuWindow::systemSchemeChanged() {
    applyAppearance();
}

void OmbryMenuWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void OmbryMenuWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Runs for every way of hiding, including Escape and the footer buttons, so toggle() ignores a
    // click shortly after those too.
    sinceHidden_.start();
}

void OmbryMenuWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (content_) {
        content_->refresh();
    }
}

void OmbryMenuWindow::buildContent() {
    // Set before the content is created, so that the new widgets inherit the direction.
    setLayoutDirection(OmbryLanguagePreferences::shared().direction());
    ombryApplyAppearance(this);
    if (content_) {
        layout()->removeWidget(content_);
        // deleteLater() leaves the old content a child of the window until the event loop runs, so
        // it is hidden now to keep it from showing next to the new one.
        content_->hide();
        content_->deleteLater();
    }
    content_ = new MenuContentView(this);
    content_->setNoTrayHint(noTrayHint_);
    layout()->addWidget(content_);
    connect(content_->footer(), &OmbryFooterToolbar::quitRequested, this, [this] {
        // Closes first, so the panel is already hidden when receivers of the signal run.
        close();
        emit quitRequested();
    });
    connect(content_->footer(), &OmbryFooterToolbar::settingsRequested, this, [this] {
        close();
        emit settingsRequested();
    });
    ombryChampagneControls(this);
}

void OmbryMenuWindow::scheduleRebuild() {
    // The change may come from a menu inside the content: rebuild once that
    // menu has finished, on the next turn of the event loop.
    if (rebuildPending_) {
        return;
    }
    rebuildPending_ = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before building, so a change that arrives during the build schedules another
        // one. Several changes before this point share one rebuild.
        rebuildPending_ = false;
        buildContent();
        // A window already on screen gets no new show event, so the new content has to be shown
        // and refreshed here; otherwise the next opening does both.
        if (isVisible()) {
            content_->show();
            content_->refresh();
        }
    });
}

void OmbryMenuWindow::applyAppearance() {
    ombryApplyAppearance(this);
    ombryChampagneControls(this);
    if (content_) {
        content_->refresh();
    }
    update();
}
