#include "ui/menu/OmbryMenuScrollArea.h"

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
}

void OmbryMenuScrollArea::setScrollingEnabled(bool enabled) {
    m_scrollingEnabled = enabled;
    m_frozenValue = verticalScrollBar()->value();
}

void OmbryMenuScrollArea::wheelEvent(QWheelEvent* event) {
    if (!m_scrollingEnabled) {
        event->accept();
        return;
    }
    QScrollArea::wheelEvent(event);
}

void OmbryMenuScrollArea::keyPressEvent(QKeyEvent* event) {
    if (!m_scrollingEnabled) {
        event->accept();
        return;
    }
    QScrollArea::keyPressEvent(event);
}

void OmbryMenuScrollArea::scrollContentsBy(int dx, int dy) {
    // Scrolling asked for by anything else (a focus change making a control
    // visible, a drag) is undone while suspended.
    if (!m_scrollingEnabled && verticalScrollBar()->value() != m_frozenValue) {
        verticalScrollBar()->setValue(m_frozenValue);
        return;
    }
    QScrollArea::scrollContentsBy(dx, dy);
}
