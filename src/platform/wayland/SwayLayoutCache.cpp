/*
 * Keeps two copies of the layout under one mutex: the snapshot for the main thread and a
 * short-lived copy for other threads. refresh() fetches on the serial queue and posts the result
 * to apply(), which replaces both copies and reports a difference to the change handler. The flags
 * that fold refreshes together have no lock, as only the main thread touches them.
 */
#include "platform/wayland/SwayLayoutCache.h"

#include "OmbryBuildInfo.h"
#include "platform/SchedulerPort.h"
#include "platform/wayland/SwayIpcClient.h"

#include <QCoreApplication>
#include <QThread>

SwayLayoutCache::SwayLayoutCache(SwayIpcClient& client, SchedulerPort& scheduler)
    : SwayLayoutCache(
          [&client]() -> std::optional<SwayLayout> {
              const std::optional<QByteArray> json = client.request(SwayIpc::MessageType::getTree);
              if (!json) {
                  return std::nullopt;
              }
              return SwayLayout::fromTreeJson(*json);
          },
          scheduler) {}

SwayLayoutCache::SwayLayoutCache(Fetch fetch, SchedulerPort& scheduler)
    : fetch_(std::move(fetch)), scheduler_(scheduler),
      queue_(QString::fromUtf8(OmbryBuildInfo::bundleIdentifier) + QStringLiteral(".sway-tree")) {}

SwayLayoutCache::~SwayLayoutCache() {
    *alive_ = false;
}

std::optional<SwayLayout> SwayLayoutCache::fetch() const {
    return fetch_();
}

// Does not run the change handler, even when it replaces a snapshot.
bool SwayLayoutCache::loadNow() {
    std::optional<SwayLayout> layout = fetch();
    if (!layout) {
        return false;
    }
    std::lock_guard lock(mutex_);
    snapshot_ = layout;
    // Readers elsewhere must not go on with a copy older than this.
    recent_ = std::move(layout);
    recentAt_ = std::chrono::steady_clock::now();
    return true;
}

void SwayLayoutCache::refresh() {
    // Three calls during one fetch lead to a single further fetch, which starts after all three
    // and so sees what they announced.
    if (inFlight_) {
        again_ = true;
        return;
    }
    inFlight_ = true;
    queue_.async([this, alive = alive_]() {
        std::optional<SwayLayout> layout = fetch();
        scheduler_.post([this, alive, layout = std::move(layout)]() mutable {
            if (*alive) {
                apply(std::move(layout));
            }
        });
    });
}

void SwayLayoutCache::apply(std::optional<SwayLayout> layout) {
    // Cleared even when the fetch failed; otherwise no later refresh() would ever start, the one
    // below included.
    inFlight_ = false;
    if (layout) {
        SwayLayout before;
        {
            std::lock_guard lock(mutex_);
            before = snapshot_.value_or(SwayLayout{});
            snapshot_ = *layout;
            // A reader elsewhere reusing its copy of a few milliseconds ago
            // would miss this change (on KWin a move reported since).
            recent_ = *layout;
            recentAt_ = std::chrono::steady_clock::now();
        }
        // Called with the mutex released, because a handler that reads snapshot() would otherwise
        // deadlock. An unchanged tree is not reported.
        if (onChange_ && before != *layout) {
            onChange_(before, *layout);
        }
    }
    if (again_) {
        again_ = false;
        refresh();
    }
}

std::optional<SwayLayout> SwayLayoutCache::snapshot() const {
    std::lock_guard lock(mutex_);
    return snapshot_;
}

std::optional<SwayLayout> SwayLayoutCache::current() const {
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object there is no main thread to compare with, so the snapshot
    // serves.
    if (app == nullptr || QThread::currentThread() == app->thread()) {
        return snapshot();
    }
    {
        std::lock_guard lock(mutex_);
        if (recent_ && std::chrono::steady_clock::now() - recentAt_ < maxAge) {
            return recent_;
        }
    }
    // Fetched without the lock, so a slow compositor does not hold up snapshot() on the main
    // thread. A failed fetch returns nothing and leaves the stored copy alone.
    std::optional<SwayLayout> layout = fetch();
    std::lock_guard lock(mutex_);
    if (layout) {
        recent_ = layout;
        recentAt_ = std::chrono::steady_clock::now();
    }
    return layout;
}

// With a 1920x1080 primary output at the origin, a 400x300 rectangle at (100, 50) gets y = 1080 -
// 50 - 300 = 730, its bottom edge measured upwards.
QRectF SwayLayoutCache::toScreen(const SwayLayout& layout, const QRect& rect) {
    const QRect primary = layout.primaryOutput() ? layout.primaryOutput()->rect : QRect();
    const double baseline = static_cast<double>(primary.y()) + primary.height();
    return QRectF(static_cast<double>(rect.x()) - primary.x(), baseline - rect.y() - rect.height(),
                  rect.width(), rect.height());
}

QPointF SwayLayoutCache::toAccessibility(const SwayLayout& layout, const QPoint& point) {
    const QRect primary = layout.primaryOutput() ? layout.primaryOutput()->rect : QRect();
    return QPointF(point.x() - primary.x(), point.y() - primary.y());
}
