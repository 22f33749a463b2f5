/*
 * Keeps one settings window for reuse: show() creates it on the first call, and later calls select
 * the tab, restyle it and bring it forward. The window stacks a SettingsView on a canvas. A
 * language change rebuilds the view, while an appearance change restyles the widgets in place
 * through applyAppearance().
 */
#include "app/SettingsWindowManager.h"

#include "platform/ToolkitWindowPort.h"
#include "preferences/OmbryAppearancePreferences.h"
#include "preferences/OmbryLanguagePreferences.h"
#include "preferences/OmbryNotificationCenter.h"
#include "ui/settings/SettingsNavigation.h"
#include "ui/settings/SettingsView.h"
#include "ui/theme/OmbryChampagneControls.h"
#include "ui/theme/OmbryColorSchemeEnvironment.h"
#include "ui/theme/OmbryLiquidCanvas.h"
#include "ui/theme/OmbryStylePalette.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStackedLayout>

#include <optional>

SettingsWindowManager::SettingsWindowManager(QObject* parent) : QObject(parent) {
    connect(&OmbryNotificationCenter::defaultCenter(), &OmbryNotificationCenter::posted, this,
            [this](const QString& name) {
                if (name == ombryAppearanceChanged) {
                    // Follow on the next turn of the event loop.
                    QMetaObject::invokeMethod(
                        this, [this] { applyAppearance(); }, Qt::QueuedConnection);
                }
            });
    connect(&OmbryLanguagePreferences::shared(), &OmbryLanguagePreferences::objectDidChange, this,
            [this] {
                // Without a window there is nothing to rebuild; createWindow() reads the language
                // in force when it runs.
                if (window_) {
                    buildContent();
                }
            });
}

SettingsWindowManager::~SettingsWindowManager() {
    // The window has no parent that would delete it. Before the first show() this deletes null,
    // which does nothing.
    delete window_.data();
}

SettingsWindowManager& SettingsWindowManager::shared() {
    // Never deleted, so its window is not destroyed during static cleanup, after QApplication has
    // gone.
    static auto* instance = new SettingsWindowManager;
    return *instance;
}

void SettingsWindowManager::show(int tab) {
    // Selected before createWindow(), so that navigation already holds the wanted section when the
    // view is made.
    SettingsNavigation::shared().setSelection(tab);
    if (!window_) {
        createWindow();
    } else {
        applyAppearance();
    }
    QWidget* window = window_;
    if (window->isMinimized()) {
        // Only the minimised flag is cleared, so a maximised window comes back maximised.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->show();
    moveToCurrentDesktop();
    window->raise();
    window->activateWindow();
}

void SettingsWindowManager::moveToCurrentDesktop() {
    QWidget* window = window_;
    // winId() would create a native window where none exists yet. show() therefore calls this only
    // after window->show().
    if (toolkitWindows_ == nullptr || !window->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    toolkitWindows_->moveToCurrentDesktop(static_cast<quintptr>(window->winId()));
}

void SettingsWindowManager::createWindow() {
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("settingsWindow"));
    // Closing only hides the window, so the next show() finds it as it was left.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setMinimumSize(minimumSize);
    window->resize(initialSize);

    auto* stack = new QStackedLayout(window);
    // StackAll keeps the canvas visible behind the view; setCurrentWidget() in buildContent() puts
    // the view on top.
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(new OmbryLiquidCanvas(window));
    // Must be set before buildContent() and applyAppearance(), which both work on window_.
    window_ = window;
    ++windowsCreated_;
    buildContent();
    applyAppearance();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        window->move(available.center() -
                     QPoint(initialSize.width() / 2, initialSize.height() / 2));
    }
}

void SettingsWindowManager::buildContent() {
    QWidget* window = window_;
    auto* stack = static_cast<QStackedLayout*>(window->layout());
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    window->setWindowTitle(language.localized(windowTitleKey));
    window->setLayoutDirection(language.direction());
    window->setLocale(language.locale());

    // The content is made anew for each language, like every view tree that
    // shows interface texts; the section stays, since navigation keeps it.
    delete content_.data();
    auto* view = new SettingsView(window);
    stack->addWidget(view);
    stack->setCurrentWidget(view);
    // Set before applyAppearance(), which reaches the new view through content_ to restyle it.
    content_ = view;
    applyAppearance();
}

void SettingsWindowManager::applyAppearance() {
    QWidget* window = window_;
    if (window == nullptr) {
        return;
    }
    ombryApplyAppearance(window);
    // Read after the appearance was applied, so that only the Window colour is replaced in the
    // palette then in force.
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ombryStyle(ombryIsLight(window)).background);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    ombryChampagneControls(window);
    if (auto* view = qobject_cast<SettingsView*>(content_.data())) {
        view->restyle();
    }
    window->update();
}
