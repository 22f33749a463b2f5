/*
 * Holds the panel's content at a fixed position while scrolling is suspended: wheel and key events
 * are swallowed before they reach the base class, and a scroll from elsewhere is put back to
 * frozenValue_.
 */
#include "ui/menu/OmbryMenuScrollArea.h"

#include "ui/theme/OmbryWheelGuard.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>

OmbryMenuScrollArea::OmbryMenuScrollArea(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    OmbryWheelGuard::install();
}

void OmbryMenuScrollArea::setScrollingEnabled(bool enabled) {
    scrollingEnabled_ = enabled;
    // Taken on each call, so a second call to disable freezes whatever position is current then.
    frozenValue_ = verticalScrollBar()->value();
}

void OmbryMenuScrollArea::wheelEvent(QWheelEvent* event) {
    if (!scrollingEnabled_) {
        // Accepting the event also keeps it from passing on to a parent widget.
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

void OmbryMenuScrollArea::keyPressEvent(QKeyEvent* event) {
    if (!scrollingEnabled_) {
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

void OmbryMenuScrollArea::scrollContentsBy(int dx, int dy) {
    // Scrolling asked for by anything else (a focus change making a control
    // visible, a drag) is undone while suspended.
    if (!scrollingEnabled_ && verticalScrollBar()->value() != frozenValue_) {
        // This re-enters the method through the scroll bar; the value then equals frozenValue_, so
        // the nested call reaches the base class and the recursion ends.
        verticalScrollBar()->setValue(frozenValue_);
        return;
    }
    QScrollArea::scrollContentsBy(dx, dy);
}
