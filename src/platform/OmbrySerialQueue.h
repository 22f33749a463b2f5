#pragma once

// A serial work queue on its own thread, the counterpart of a serial dispatch
// queue: tasks run one after another in submission order, never on the
// caller's thread. Results go back to the main thread through
// SchedulerPort::post.

#include <QString>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class OmbrySerialQueue {
public:
    /// Starts the worker thread. label names the queue (for example
    /// "com.ulvenor.ombry.window-geometry"); the thread is named after its
    /// last 15 characters, as the system allows.
    explicit OmbrySerialQueue(QString label);

    /// Runs every task already submitted, then joins the thread.
    ~OmbrySerialQueue();

    OmbrySerialQueue(const OmbrySerialQueue&) = delete;
    OmbrySerialQueue& operator=(const OmbrySerialQueue&) = delete;

    const QString& label() const { return label_; }

    /// Submits task; returns at once. Tasks run in submission order, one at a
    /// time. Safe from any thread, including the queue's own.
    void async(std::function<void()> task);

    /// True when called from this queue's worker thread.
    bool isCurrent() const;

    /// Blocks until every task submitted so far has finished, or until the
    /// timeout passes; returns whether the queue became idle. For tests and
    /// orderly shutdown; never called on the main thread of the application.
    bool waitUntilIdle(std::chrono::milliseconds timeout);

    /// Number of tasks submitted over the queue's life time.
    quint64 submittedCount() const;

private:
    void run();

    QString label_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> tasks_;
    bool running_ = false;
    bool stopping_ = false;
    quint64 submitted_ = 0;
    std::thread thread_;
};
