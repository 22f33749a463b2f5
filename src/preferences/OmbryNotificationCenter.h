#pragma once

// An in-process notification centre: code posts a notification by name and
// every connected observer receives it synchronously, on the posting thread.
// Main thread only.

#include <QObject>
#include <QString>

class OmbryNotificationCenter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// The process-wide centre, created on first use and never released.
    static OmbryNotificationCenter& defaultCenter();

    /// Delivers posted(name) to every observer before returning.
    void post(const QString& name);

signals:
    /// A notification was posted.
    void posted(const QString& name);
};
