/*
 * Filters Qt's log messages by their opening words. ombryTrayMessageAction() sorts a message and
 * handle() acts on it: a dropped one ends there, while a lost display is reported to the engine
 * host and the message then still goes on to the earlier handler, or to stderr when there is none.
 */
#include "app/OmbryTrayMessages.h"

#include "app/core/OmbryEngineHost.h"
#include "preferences/OmbryLanguagePreferences.h"

#include <QtGlobal>

#include <cstdio>

namespace {

QtMessageHandler previousHandler = nullptr;

void handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    switch (ombryTrayMessageAction(message)) {
    case OmbryTrayMessageAction::drop:
        return;
    case OmbryTrayMessageAction::lostDisplay:
        OmbryEngineHost::reportLostDisplay();
        break;
    case OmbryTrayMessageAction::pass:
        break;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
    }
}

} // namespace

OmbryTrayMessageAction ombryTrayMessageAction(const QString& message) {
    const QString text = message.trimmed();
    if (text.startsWith(QLatin1String("OpenType support missing for"))) {
        return OmbryTrayMessageAction::drop;
    }
    if (text.startsWith(QLatin1String("The X11 connection broke")) ||
        text.startsWith(QLatin1String("The Wayland connection broke"))) {
        return OmbryTrayMessageAction::lostDisplay;
    }
    return OmbryTrayMessageAction::pass;
}

void ombryInstallTrayMessageHandler() {
    // Call this only once: a second call would get handle() back as the previous handler, and it
    // would then call itself without end.
    previousHandler = qInstallMessageHandler(handle);
}

QString ombryLostDisplayMessage(bool wayland) {
    return OmbryLanguagePreferences::shared().localized(
        wayland ? QStringLiteral("Lost the connection to the Wayland compositor.")
                : QStringLiteral("Lost the connection to the X display."));
}
