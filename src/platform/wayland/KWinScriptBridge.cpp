/*
 * Turns the script's D-Bus calls into a stored layout, and passes JSON commands back as replies to
 * the request the script holds open. handleMessage moves each call to the bridge's thread, where
 * handle checks the token and branches on the method. A report replaces latest_ under mutex_, then
 * retries the waiting pair and placements before the handlers run. The mutex covers the layout,
 * the number maps and the claims; the queue, open request, pair and placements are used without
 * it, on the bridge's thread. Until renewToken has run, token_ is empty and every call is refused.
 */
#include "platform/wayland/KWinScriptBridge.h"

#include "platform/wayland/KWinReport.h"
#include "platform/wayland/WaylandTrace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QUuid>

#include <unistd.h>

namespace {
const QString kStaleToken = QStringLiteral("com.ulvenor.ombry.Error.StaleToken");
} // namespace

KWinScriptBridge::KWinScriptBridge(QDBusConnection bus) : bus_(std::move(bus)) {
    keepAlive_.setSingleShot(true);
    keepAlive_.setInterval(keepAliveMs);
    // An empty command closes the open request before the caller's D-Bus timeout does. Single-shot
    // is enough, since handle restarts the timer for each request it holds.
    QObject::connect(&keepAlive_, &QTimer::timeout, this, [this]() { answerWaiting(QString()); });
}

KWinScriptBridge::~KWinScriptBridge() {
    bus_.unregisterObject(QString::fromLatin1(path));
}

bool KWinScriptBridge::publish() {
    return bus_.registerVirtualObject(QString::fromLatin1(path), this, QDBusConnection::SingleNode);
}

// Must run before the script is filled in, since the script has to send this token. Commands still
// in queue_ are kept and go to whichever script asks next with the new token.
QString KWinScriptBridge::renewToken() {
    token_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // A new script knows no pair yet.
    sentPair_ = {};
    // The old script's open request belongs to nobody now.
    if (waiting_) {
        bus_.send(waiting_->createErrorReply(kStaleToken, QStringLiteral("replaced")));
        waiting_.reset();
        keepAlive_.stop();
    }
    return token_;
}

std::optional<SwayLayout> KWinScriptBridge::latest() const {
    std::lock_guard lock(mutex_);
    return latest_;
}

bool KWinScriptBridge::waitForReport(int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    // reported_ is set by handle on this thread, so events have to be dispatched here for the wait
    // to end. It is never reset: once a report has been accepted, later calls return at once.
    while (!reported_ && clock.elapsed() < timeoutMs) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return reported_;
}

// A known KWin id keeps its number whatever its title becomes. A new one takes the number claimed
// for its caption, else the next free count (1, 2, 3 and so on). A claim therefore has to be made
// before the window is first reported.
qint64 KWinScriptBridge::numberFor(const QString& kwinId, const QString& title, qint32 pid) {
    // Under mutex_ (called while a report is read).
    auto it = numbers_.constFind(kwinId);
    if (it != numbers_.cend()) {
        return it.value();
    }
    qint64 number = 0;
    // The pid test keeps another program's window with the same caption from using up our claim;
    // take() makes each claim good for one window.
    if (pid == static_cast<qint32>(::getpid()) && claims_.contains(title)) {
        number = claims_.take(title);
        // Our window shown again is a new KWin window: the old one lets go.
        numbers_.remove(kwinIds_.value(number));
    } else {
        number = nextNumber_++;
    }
    numbers_.insert(kwinId, number);
    kwinIds_.insert(number, kwinId);
    return number;
}

std::optional<QString> KWinScriptBridge::kwinIdOf(qint64 number) const {
    std::lock_guard lock(mutex_);
    auto it = kwinIds_.constFind(number);
    if (it == kwinIds_.cend()) {
        return std::nullopt;
    }
    return it.value();
}

// The result says only that the number is known, not that KWin has activated the window; the
// timeout is not used.
bool KWinScriptBridge::focusWindow(qint64 id, int) {
    const std::optional<QString> kwinId = kwinIdOf(id);
    if (!kwinId) {
        return false;
    }
    const QString command = QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("op"), QStringLiteral("activate")},
                                  {QStringLiteral("id"), *kwinId}})
            .toJson(QJsonDocument::Compact));
    // Callers may be on any thread, but send touches queue_ and waiting_, which no lock guards, so
    // the command is queued to the bridge's own thread.
    QMetaObject::invokeMethod(
        this, [this, command]() { send(command); }, Qt::QueuedConnection);
    return true;
}

void KWinScriptBridge::claim(const QString& caption, qint64 number) {
    std::lock_guard lock(mutex_);
    claims_.insert(caption, number);
}

void KWinScriptBridge::keepBelow(qint64 lower, qint64 upper) {
    pair_ = qMakePair(lower, upper);
    sendPair();
}

// Called by keepBelow and again after each accepted report, so a pair named before KWin knows both
// windows goes out once both have ids.
void KWinScriptBridge::sendPair() {
    if (!pair_) {
        return;
    }
    const std::optional<QString> below = kwinIdOf(pair_->first);
    const std::optional<QString> above = kwinIdOf(pair_->second);
    // Comparing KWin ids rather than numbers sends the pair once, yet sends it again when a window
    // is shown anew and its number maps to a new id.
    if (!below || !above || qMakePair(*below, *above) == sentPair_) {
        return;
    }
    sentPair_ = qMakePair(*below, *above);
    send(QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("op"), QStringLiteral("keepBelow")},
                                  {QStringLiteral("below"), *below},
                                  {QStringLiteral("above"), *above}})
            .toJson(QJsonDocument::Compact)));
}

void KWinScriptBridge::release() {
    if (!pair_) {
        return;
    }
    pair_.reset();
    // Forgetting the sent ids lets a later keepBelow with the same two windows go out again.
    sentPair_ = {};
    send(QStringLiteral("{\"op\":\"release\"}"));
}

void KWinScriptBridge::askPointer(PointerAnswer answer) {
    // Answers are matched to questions by order alone, so the callback is stored before the
    // command leaves.
    pointerAnswers_.append(std::move(answer));
    send(QStringLiteral("{\"op\":\"pointer\"}"));
}

void KWinScriptBridge::placeOwnWindow(const QString& title, const QRect& frame) {
    placements_.insert(title, frame);
    sendPlacements();
}

void KWinScriptBridge::sendPlacements() {
    if (placements_.isEmpty()) {
        return;
    }
    const std::optional<SwayLayout> layout = latest();
    if (!layout) {
        return;
    }
    const qint32 self = static_cast<qint32>(::getpid());
    for (const SwayWindow& w : layout->windows) {
        // Both the process and the exact title must match; a placement whose window is not listed
        // stays for a later report.
        if (w.pid != self || !placements_.contains(w.title)) {
            continue;
        }
        const QRect frame = placements_.take(w.title);
        const std::optional<QString> kwinId = kwinIdOf(w.id);
        if (!kwinId) {
            continue;
        }
        send(QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("op"), QStringLiteral("place")},
                                      {QStringLiteral("id"), *kwinId},
                                      {QStringLiteral("x"), frame.x()},
                                      {QStringLiteral("y"), frame.y()},
                                      {QStringLiteral("w"), frame.width()},
                                      {QStringLiteral("h"), frame.height()}})
                .toJson(QJsonDocument::Compact)));
    }
}

// Queue and open request are never both in use: a request is held only when queue_ is empty, and
// while one is held commands bypass the queue. That keeps commands in order.
void KWinScriptBridge::send(const QString& command) {
    if (waiting_) {
        answerWaiting(command);
    } else {
        queue_.append(command);
    }
}

// A D-Bus call takes one reply, so the request is dropped once answered; with none open this only
// stops the timer.
void KWinScriptBridge::answerWaiting(const QString& command) {
    keepAlive_.stop();
    if (waiting_) {
        bus_.send(waiting_->createReply(command));
        waiting_.reset();
    }
}

QString KWinScriptBridge::introspect(const QString&) const {
    return QStringLiteral(
               "<interface name=\"%1\">"
               "<method name=\"report\"><arg name=\"token\" type=\"s\" direction=\"in\"/>"
               "<arg name=\"json\" type=\"s\" direction=\"in\"/></method>"
               "<method name=\"nextCommand\"><arg name=\"token\" type=\"s\" "
               "direction=\"in\"/><arg name=\"command\" type=\"s\" "
               "direction=\"out\"/></method>"
               "<method name=\"pointer\"><arg name=\"token\" type=\"s\" direction=\"in\"/>"
               "<arg name=\"x\" type=\"i\" direction=\"in\"/>"
               "<arg name=\"y\" type=\"i\" direction=\"in\"/>"
               "<arg name=\"activeOutput\" type=\"i\" direction=\"in\"/></method>"
               "</interface>")
        .arg(QLatin1String(interface));
}

bool KWinScriptBridge::handleMessage(const QDBusMessage& message, const QDBusConnection&) {
    if (message.interface() != QLatin1String(interface) && !message.interface().isEmpty()) {
        return false;
    }
    // Stops QtDBus from replying by itself. Each path through handle must then send one reply, at
    // once or, for nextCommand, possibly later.
    message.setDelayedReply(true);
    if (message.member() == QLatin1String("report")) {
        WaylandTrace::step("report-bus");
    }
    // The bus may deliver on its own thread: the work happens on ours.
    QMetaObject::invokeMethod(
        this, [this, message]() { handle(message); }, Qt::AutoConnection);
    return true;
}

void KWinScriptBridge::handle(const QDBusMessage& message) {
    const QList<QVariant> args = message.arguments();
    const QString token = args.isEmpty() ? QString() : args.first().toString();
    if (token.isEmpty() || token != token_) {
        bus_.send(message.createErrorReply(kStaleToken, QStringLiteral("not the current script")));
        return;
    }
    if (message.member() == QLatin1String("report") && args.size() == 2) {
        std::optional<SwayLayout> layout;
        bool changed = false;
        std::optional<qint64> activated;
        {
            // The lock ends before the reply and the handlers: the mutex is not recursive, and
            // sendPair, sendPlacements or a handler calling latest() would lock it again.
            // numberFor runs inside it and so takes no lock itself.
            std::lock_guard lock(mutex_);
            layout = KWinReport::parse(args.at(1).toString().toUtf8(),
                                       [this](const QString& id, const QString& title, qint32 pid) {
                                           return numberFor(id, title, pid);
                                       });
            if (layout) {
                changed = latest_ != layout;
                const std::optional<SwayWindow> active = layout->focusedWindow();
                const std::optional<SwayWindow> was =
                    latest_ ? latest_->focusedWindow() : std::nullopt;
                // With active windows 3, 5, 3 in successive reports, the second yields 5 and the
                // third 3. A report without an active window yields nothing, but the next active
                // one then counts as new.
                if (active && (!was || was->id != active->id)) {
                    activated = active->id;
                }
                latest_ = layout;
                // Windows that are gone give their numbers up.
                QSet<qint64> present;
                for (const SwayWindow& w : layout->windows) {
                    present.insert(w.id);
                }
                for (auto it = kwinIds_.begin(); it != kwinIds_.end();) {
                    if (present.contains(it.key())) {
                        ++it;
                    } else {
                        // numbers_ is cleared first because the id it needs is lost with the
                        // erased entry; both maps must shrink together.
                        numbers_.remove(it.value());
                        it = kwinIds_.erase(it);
                    }
                }
            }
        }
        bus_.send(layout ? message.createReply()
                         : message.createErrorReply(QDBusError::InvalidArgs,
                                                    QStringLiteral("not a window report")));
        if (layout) {
            if (WaylandTrace::on()) {
                const std::optional<SwayWindow> active = layout->focusedWindow();
                WaylandTrace::step("report", active ? QStringLiteral(" %1").arg(active->rect.x())
                                                    : QString());
            }
            reported_ = true;
            sendPair();
            sendPlacements();
            // Activation is told before the layout change, and both after latest_ is replaced, so
            // a handler reading latest() sees the new report.
            if (activated && onActivation_) {
                onActivation_(*activated);
            }
            if (changed && onReport_) {
                onReport_();
            }
        }
        return;
    }
    if (message.member() == QLatin1String("pointer") && args.size() == 4) {
        bus_.send(message.createReply());
        if (!pointerAnswers_.isEmpty()) {
            // Taken off the list before it runs, so an answer may itself ask for the pointer
            // again.
            const PointerAnswer answer = pointerAnswers_.takeFirst();
            if (answer) {
                answer(QPoint(args.at(1).toInt(), args.at(2).toInt()), args.at(3).toInt());
            }
        }
        return;
    }
    if (message.member() == QLatin1String("nextCommand")) {
        answerWaiting(QString()); // one open request per script
        // One command per call: with two queued, the first goes out now and the second waits for
        // the next nextCommand.
        if (!queue_.isEmpty()) {
            bus_.send(message.createReply(queue_.takeFirst()));
            return;
        }
        waiting_ = message;
        keepAlive_.start();
        return;
    }
    bus_.send(message.createErrorReply(QDBusError::UnknownMethod, message.member()));
}
