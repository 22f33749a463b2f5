#pragma once

// Which section of the settings window is shown: an index, 0 for the first
// section. Kept in memory only; starts at 0.

#include <QObject>

class SettingsNavigation : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    /// The process-wide instance, created on first use and never released.
    static SettingsNavigation& shared();

    int selection() const { return selection_; }
    /// Selects section index; emits selectionChanged() on every call, also
    /// when it stays (the window is then shown again on it).
    void setSelection(int index);

signals:
    void selectionChanged(int index);

private:
    int selection_ = 0;
};
