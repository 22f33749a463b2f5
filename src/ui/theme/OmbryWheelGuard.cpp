/*
 * An application-wide event filter that lets the wheel scroll the page when the pointer is over an
 * unfocused slider, combo box or spin box in a scroll area. Such a control loses wheel focus when
 * it is polished or first turned over, and the turn is sent to the area's viewport instead.
 * Focused controls, and those outside a scroll area, still receive the wheel.
 */
#include "ui/theme/OmbryWheelGuard.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

QAbstractScrollArea* enclosingScrollArea(const QWidget* widget) {
    for (QWidget* parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* area = qobject_cast<QAbstractScrollArea*>(parent)) {
            return area;
        }
        // Tested after the cast, so a scroll area that is itself a window still counts.
        if (parent->isWindow()) {
            break;
        }
    }
    return nullptr;
}

bool isWheelControl(const QWidget* widget) {
    // A QScrollBar is a QAbstractSlider too, so it must be ruled out first or the cast below would
    // accept it.
    if (qobject_cast<const QScrollBar*>(widget)) {
        return false;
    }
    return qobject_cast<const QAbstractSlider*>(widget) || qobject_cast<const QComboBox*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget);
}

void dropWheelFocus(QWidget* control) {
    // StrongFocus keeps focus by Tab and click. With WheelFocus a turn could itself focus the
    // control, which would then pass the hasFocus() test.
    if (control->focusPolicy() == Qt::WheelFocus) {
        control->setFocusPolicy(Qt::StrongFocus);
    }
}

} // namespace

void OmbryWheelGuard::install() {
    static OmbryWheelGuard* guard = nullptr;
    // Later calls do nothing. A call before the application exists leaves guard null, so it can be
    // repeated.
    if (guard || !qApp) {
        return;
    }
    guard = new OmbryWheelGuard(qApp);
    qApp->installEventFilter(guard);
}

bool OmbryWheelGuard::governs(const QWidget* widget) {
    return widget && isWheelControl(widget) && enclosingScrollArea(widget);
}

bool OmbryWheelGuard::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::Wheel && type != QEvent::Polish) {
        return false;
    }
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control || !isWheelControl(control)) {
        return false;
    }
    QAbstractScrollArea* area = enclosingScrollArea(control);
    if (!area) {
        return false;
    }
    dropWheelFocus(control);
    if (type == QEvent::Polish || control->hasFocus()) {
        return false;
    }
    // Handed to the page as the page would have received it: its viewport
    // scrolls (or ignores the turn when there is nothing to scroll), and the
    // control never sees it.
    const auto* wheel = static_cast<QWheelEvent*>(event);
    QWidget* viewport = area->viewport();
    // The viewport expects the position in its own coordinates; the global position stays the
    // same.
    const QPointF position = control->mapTo(viewport, wheel->position());
    QWheelEvent forwarded(position, wheel->globalPosition(), wheel->pixelDelta(),
                          wheel->angleDelta(), wheel->buttons(), wheel->modifiers(), wheel->phase(),
                          wheel->inverted(), wheel->source(), wheel->pointingDevice());
    // Delivery is synchronous, so the event can live on the stack.
    QCoreApplication::sendEvent(viewport, &forwarded);
    // Without this, Qt could offer the same turn to the control's parents and scroll the page
    // twice.
    event->accept();
    return true;
}
