/*
 * Runs the first window read on its own thread and hands over the connection once that thread is
 * joined. The join is the only synchronisation, so connection_ must not be touched before it.
 */
#include "platform/x11/X11EarlyWindowRead.h"

#include "platform/x11/X11Connection.h"
#include "platform/x11/X11QueryConnection.h"

X11EarlyWindowRead::X11EarlyWindowRead() {
    // connection_ is written by the reader only, and read after the join.
    reader_ = std::thread([this] {
        std::unique_ptr<X11Connection> connection = X11Connection::open(QByteArray(), nullptr);
        if (!connection) {
            return;
        }
        auto query = std::make_unique<X11QueryConnection>(std::move(connection));
        // Without a snapshot connection_ stays empty, and take returns nothing.
        if (query->lease().caughtUpSnapshot() == nullptr) {
            return;
        }
        connection_ = std::move(query);
    });
}

X11EarlyWindowRead::~X11EarlyWindowRead() {
    if (reader_.joinable()) {
        reader_.join();
    }
}

std::unique_ptr<X11QueryConnection> X11EarlyWindowRead::take() {
    if (reader_.joinable()) {
        reader_.join();
    }
    // Moving leaves connection_ null, which later calls return.
    return std::move(connection_);
}
