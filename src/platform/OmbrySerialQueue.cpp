/*
 * Feeds tasks from any thread to one worker through a deque guarded by mutex_. async() wakes the
 * worker through wake_, and the worker reports an empty queue through idle_. Destruction sets
 * stopping_, but the worker leaves its loop once the deque is empty, so queued tasks still run.
 */
#include "platform/OmbrySerialQueue.h"

#include <pthread.h>

#include <utility>

OmbrySerialQueue::OmbrySerialQueue(QString label) : label_(std::move(label)) {
    // Started in the body, once the mutex, conditions and flags that run() uses have been
    // initialised.
    thread_ = std::thread([this] { run(); });
    // Thread names are limited to 15 bytes; the end of the label is the
    // telling part ("window-geometry", "window-raiser").
    const QByteArray name = label_.right(15).toUtf8().right(15);
    pthread_setname_np(thread_.native_handle(), name.constData());
}

OmbrySerialQueue::~OmbrySerialQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void OmbrySerialQueue::async(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
        ++submitted_;
    }
    wake_.notify_one();
}

bool OmbrySerialQueue::isCurrent() const {
    return std::this_thread::get_id() == thread_.get_id();
}

bool OmbrySerialQueue::waitUntilIdle(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // Called from one of the queue's own tasks, this can't succeed: running_ stays true until that
    // task returns, so the wait times out.
    return idle_.wait_for(lock, timeout, [this] { return tasks_.empty() && !running_; });
}

quint64 OmbrySerialQueue::submittedCount() const {
    std::lock_guard lock(mutex_);
    return submitted_;
}

void OmbrySerialQueue::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) {
            // Stopping, and every submitted task has run.
            return;
        }
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        // Set under the same lock as the pop, so a waiter never mistakes an empty deque for idle
        // while the task runs.
        running_ = true;
        // Released so that the task itself can call async() without deadlocking.
        lock.unlock();
        if (task) {
            task();
        }
        task = nullptr; // release captures outside the lock
        lock.lock();
        running_ = false;
        if (tasks_.empty()) {
            idle_.notify_all();
        }
    }
}
