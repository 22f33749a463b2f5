#pragma once

// The first read of every listed window, started before the toolkit loads.
// At start the X server answers a few thousand requests about the listed
// windows while this process is still linking the toolkit and its plugins;
// on a thread of its own the two overlap, and the first refresh finds a
// snapshot that one round trip brings up to date (X11QueryConnection).

#include <memory>
#include <thread>

class X11QueryConnection;

class X11EarlyWindowRead {
public:
    /// Opens the query connection to $DISPLAY and reads the listed windows,
    /// on a thread of its own.
    X11EarlyWindowRead();
    /// Waits for the read.
    ~X11EarlyWindowRead();

    X11EarlyWindowRead(const X11EarlyWindowRead&) = delete;
    X11EarlyWindowRead& operator=(const X11EarlyWindowRead&) = delete;

    /// Waits for the read and hands over the connection with its snapshot.
    /// Nothing when the display could not be opened or the connection
    /// failed (the caller then opens its own and reports why), and on every
    /// call after the first.
    std::unique_ptr<X11QueryConnection> take();

private:
    std::unique_ptr<X11QueryConnection> connection_;
    std::thread reader_;
};
