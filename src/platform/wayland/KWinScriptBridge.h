#pragma once

// Our end of the KWin script: an object on the session bus that the script
// calls. "report(token, json)" hands over every window and output after each
// change; "nextCommand(token)" is held open until we have a request for the
// script (or a keep-alive is due), which is how requests travel the other
// way (a script cannot be called). Each loaded script carries a token of
// its own; calls with any other token are answered with an error, so a
// stale or second instance neither overwrites the layout nor takes a
// request away. Main thread, except where a method says otherwise.

#include "platform/wayland/SwayLayout.h"
#include "platform/wayland/WindowFocusCommands.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <mutex>
#include <optional>

class KWinScriptBridge final : public QDBusVirtualObject, public WindowFocusCommands {
public:
    static constexpr const char* path = "/com/ulvenor/ombry/KWinBridge";
    static constexpr const char* interface = "com.ulvenor.ombry.KWinBridge";
    /// How long a request call stays open with nothing to send: below the
    /// script's D-Bus call timeout (25 s), whose expiry would end its loop.
    static constexpr int keepAliveMs = 20000;

    explicit KWinScriptBridge(QDBusConnection bus);
    ~KWinScriptBridge() override;

    /// Puts the object on the bus; false when the path is taken.
    bool publish();

    /// A fresh token for the script about to be loaded; every earlier token
    /// is refused from now on.
    QString renewToken();

    /// The newest accepted report. Thread-safe.
    std::optional<SwayLayout> latest() const;

    /// Runs after every accepted report that changed the layout.
    void setReportHandler(std::function<void()> handler) { onReport_ = std::move(handler); }

    /// Runs with a window's number whenever a report names it active and
    /// the report before named another (or none): read report by report,
    /// so a window active only between two quick reports is not missed.
    void setActivationHandler(std::function<void(qint64)> handler) {
        onActivation_ = std::move(handler);
    }

    /// Runs the event loop until a report arrives or timeoutMs passes;
    /// whether one did (start-up).
    bool waitForReport(int timeoutMs);

    /// Activates the window (the script sets it as KWin's active window).
    /// Thread-safe; true when the window is known.
    bool focusWindow(qint64 id, int timeoutMs) override;

    /// Our window with exactly this caption is given number when KWin first
    /// reports it (a backdrop's number is chosen before KWin knows it).
    void claim(const QString& caption, qint64 number);

    /// Keeps the window lower directly below upper (the script activates
    /// lower, then upper, whenever the order changes), until release(); a
    /// window KWin has not reported yet is waited for.
    void keepBelow(qint64 lower, qint64 upper);
    void release();

    /// Asks the script where KWin's pointer is and which output is KWin's
    /// active one; answer runs once, on the main thread, with both (layout
    /// coordinates, the output's index in the report).
    using PointerAnswer = std::function<void(QPoint pointer, int activeOutput)>;
    void askPointer(PointerAnswer answer);

    /// Has KWin set the frame of our window titled exactly title to frame
    /// (layout coordinates), as soon as a report lists it: a toolkit window
    /// is mapped some time after it is shown. A later request for the same
    /// title replaces one not yet carried out.
    void placeOwnWindow(const QString& title, const QRect& frame);

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    void handle(const QDBusMessage& message);
    void send(const QString& command);
    void answerWaiting(const QString& command);
    qint64 numberFor(const QString& kwinId, const QString& title, qint32 pid);
    void sendPair();
    std::optional<QString> kwinIdOf(qint64 number) const;
    void sendPlacements();

    QDBusConnection bus_;
    QString token_;
    std::function<void()> onReport_;
    std::function<void(qint64)> onActivation_;
    bool reported_ = false;
    /// Requests not yet taken by the script, oldest first.
    QStringList queue_;
    std::optional<QDBusMessage> waiting_;
    QTimer keepAlive_;
    /// The pair asked for (numbers), and the one sent (KWin ids).
    std::optional<QPair<qint64, qint64>> pair_;
    QPair<QString, QString> sentPair_;
    /// Pointer questions not answered yet, oldest first.
    QList<PointerAnswer> pointerAnswers_;
    /// Frames waiting for our window of that title to be reported.
    QHash<QString, QRect> placements_;

    mutable std::mutex mutex_;
    std::optional<SwayLayout> latest_;
    QHash<QString, qint64> numbers_;
    QHash<qint64, QString> kwinIds_;
    QHash<QString, qint64> claims_;
    qint64 nextNumber_ = 1;
};
