#pragma once

// Keeps the mouse wheel from changing settings by accident. A slider, drop-down
// or spin box inside a scrolling page takes the wheel only while it has
// keyboard focus; otherwise the wheel scrolls the page it sits in, as if the
// control were not there. Such controls also stop taking focus from the wheel
// (a drop-down would otherwise grab it on the first turn), so a click or Tab
// is what hands them the wheel. Scroll bars and controls outside any scroll
// area keep Qt's behaviour.

#include <QObject>

class QWidget;

class OmbryWheelGuard : public QObject {
    Q_OBJECT
public:
    /// Installs the guard on the application once; later calls do nothing.
    /// Every view with a scrolling page calls it, so the rule holds for
    /// controls made at any time after.
    static void install();

    /// Whether widget is a control the guard governs: a slider, drop-down or
    /// spin box (not a scroll bar) with a scroll area among its ancestors.
    static bool governs(const QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
};
