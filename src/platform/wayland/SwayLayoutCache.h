#pragma once

// The compositor's layout, kept current: the main thread reads a snapshot
// renewed after every IPC event (the tree is fetched on a serial queue, so
// the main thread never waits on the compositor), other threads read a tree
// at most a few milliseconds old, fetched on their own thread (floating
// windows move without an event).

#include "platform/OmbrySerialQueue.h"
#include "platform/wayland/SwayLayout.h"

#include <QPointF>
#include <QRectF>

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>

class SchedulerPort;
class SwayIpcClient;

class SwayLayoutCache {
public:
    /// Reads a layout; nothing when the compositor cannot be asked. Called on
    /// the cache's serial queue and on the threads that ask for current().
    using Fetch = std::function<std::optional<SwayLayout>()>;

    /// The client is shared with the command senders; both must outlive the
    /// cache.
    SwayLayoutCache(SwayIpcClient& client, SchedulerPort& scheduler);
    /// A layout from elsewhere (a compositor that pushes its state to us):
    /// fetch reads the newest one received.
    SwayLayoutCache(Fetch fetch, SchedulerPort& scheduler);
    ~SwayLayoutCache();

    /// Reads the tree once, blocking (start-up). Returns whether it could.
    bool loadNow();

    /// Asks for a fresh tree on the serial queue; the snapshot changes on the
    /// main thread when it arrives. Calls while one is on its way are folded
    /// into one more fetch after it. Main thread.
    void refresh();

    /// The layout for the calling thread: the event-driven snapshot on the
    /// main thread, elsewhere a tree fetched no more than maxAge ago, or the
    /// snapshot when that is newer.
    /// Nothing when the compositor cannot be asked. Thread-safe.
    std::optional<SwayLayout> current() const;

    /// The event-driven snapshot. Thread-safe.
    std::optional<SwayLayout> snapshot() const;

    /// Runs on the main thread after every snapshot change, with the
    /// snapshot before and after.
    void setChangeHandler(std::function<void(const SwayLayout&, const SwayLayout&)> handler) {
        onChange_ = std::move(handler);
    }

    /// A layout rectangle in screen coordinates (origin bottom-left of the
    /// primary output, y up).
    static QRectF toScreen(const SwayLayout& layout, const QRect& rect);
    /// A layout point in the accessibility convention (origin top-left of
    /// the primary output, y down).
    static QPointF toAccessibility(const SwayLayout& layout, const QPoint& point);

    static constexpr std::chrono::milliseconds maxAge{10};

private:
    std::optional<SwayLayout> fetch() const;
    void apply(std::optional<SwayLayout> layout);

    const Fetch fetch_;
    SchedulerPort& scheduler_;
    OmbrySerialQueue queue_;
    std::function<void(const SwayLayout&, const SwayLayout&)> onChange_;
    bool inFlight_ = false;
    bool again_ = false;

    mutable std::mutex mutex_;
    std::optional<SwayLayout> snapshot_;
    mutable std::optional<SwayLayout> recent_;
    mutable std::chrono::steady_clock::time_point recentAt_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
