#include "app/SettingsWindowManager.h"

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

#include <xcb/xcb.h>

#include <optional>

namespace {

std::optional<quint32> cardinalProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t atom) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, atom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    if (reply == nullptr) {
        return std::nullopt;
    }
    std::optional<quint32> value;
    if (reply->format == 32 && xcb_get_property_value_length(reply) >= 4) {
        value = *static_cast<const quint32*>(xcb_get_property_value(reply));
    }
    free(reply);
    return value;
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr);
    if (reply == nullptr) {
        return XCB_ATOM_NONE;
    }
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

/// Asks the window manager to move window to the desktop the user is on,
/// when it sits on another one (X11 with EWMH desktops only).
void moveToCurrentDesktop(QWidget* window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr ||
        !window->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (screen == nullptr) {
        return;
    }
    const xcb_atom_t currentAtom = internAtom(c, "_NET_CURRENT_DESKTOP");
    const xcb_atom_t desktopAtom = internAtom(c, "_NET_WM_DESKTOP");
    if (currentAtom == XCB_ATOM_NONE || desktopAtom == XCB_ATOM_NONE) {
        return;
    }
    const std::optional<quint32> current = cardinalProperty(c, screen->root, currentAtom);
    const auto id = static_cast<xcb_window_t>(window->winId());
    const std::optional<quint32> desktop = cardinalProperty(c, id, desktopAtom);
    constexpr quint32 allDesktops = 0xFFFFFFFF;
    if (!current || !desktop || *desktop == *current || *desktop == allDesktops) {
        return;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = id;
    event.type = desktopAtom;
    event.data.data32[0] = *current;
    event.data.data32[1] = 1; // a normal application
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(c);
}

} // namespace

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
                if (m_window) {
                    buildContent();
                }
            });
}

SettingsWindowManager::~SettingsWindowManager() {
    delete m_window.data();
}

SettingsWindowManager& SettingsWindowManager::shared() {
    static auto* instance = new SettingsWindowManager;
    return *instance;
}

void SettingsWindowManager::show(int tab) {
    SettingsNavigation::shared().setSelection(tab);
    if (!m_window) {
        createWindow();
    } else {
        applyAppearance();
    }
    QWidget* window = m_window;
    if (window->isMinimized()) {
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    }
    window->show();
    moveToCurrentDesktop(window);
    window->raise();
    window->activateWindow();
}

void SettingsWindowManager::createWindow() {
    auto* window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("settingsWindow"));
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setAttribute(Qt::WA_QuitOnClose, false);
    window->setMinimumSize(minimumSize);
    window->resize(initialSize);

    auto* stack = new QStackedLayout(window);
    stack->setStackingMode(QStackedLayout::StackAll);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->addWidget(new OmbryLiquidCanvas(window));
    m_window = window;
    ++m_windowsCreated;
    buildContent();
    applyAppearance();

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        window->move(available.center() -
                     QPoint(initialSize.width() / 2, initialSize.height() / 2));
    }
}

void SettingsWindowManager::buildContent() {
    QWidget* window = m_window;
    auto* stack = static_cast<QStackedLayout*>(window->layout());
    const OmbryLanguagePreferences& language = OmbryLanguagePreferences::shared();
    window->setWindowTitle(language.localized(windowTitleKey));
    window->setLayoutDirection(language.direction());
    window->setLocale(language.locale());

    // The content is made anew for each language, like every view tree that
    // shows interface texts; the section stays, since navigation keeps it.
    delete m_content.data();
    auto* view = new SettingsView(window);
    stack->addWidget(view);
    stack->setCurrentWidget(view);
    m_content = view;
    applyAppearance();
}

void SettingsWindowManager::applyAppearance() {
    QWidget* window = m_window;
    if (window == nullptr) {
        return;
    }
    ombryApplyAppearance(window);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, ombryStyle(ombryIsLight(window)).background);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    ombryChampagneControls(window);
    if (auto* view = qobject_cast<SettingsView*>(m_content.data())) {
        view->restyle();
    }
    window->update();
}
