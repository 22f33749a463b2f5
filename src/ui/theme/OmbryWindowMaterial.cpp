/*
 * Supplies the two halves of a glass-like window: a translucent fill colour for each material and
 * a request that the compositor blur what lies behind. Neither function calls the other, so a
 * window that wants both effects has to use both. Each fill has an alpha between 0.85 and 0.9,
 * which lets the desktop show through.
 */
#include "ui/theme/OmbryWindowMaterial.h"

#include "platform/ToolkitWindowPort.h"

#include <QWidget>
#include <QWindow>

QColor ombryWindowMaterialColor(OmbryWindowMaterialKind kind, bool light) {
    switch (kind) {
    case OmbryWindowMaterialKind::underWindowBackground:
        return light ? QColor::fromRgbF(0.93f, 0.945f, 0.965f, 0.9f)
                     : QColor::fromRgbF(0.1f, 0.12f, 0.15f, 0.9f);
    case OmbryWindowMaterialKind::popover:
        return light ? QColor::fromRgbF(0.96f, 0.97f, 0.98f, 0.86f)
                     : QColor::fromRgbF(0.14f, 0.16f, 0.2f, 0.86f);
    case OmbryWindowMaterialKind::sidebar:
        return light ? QColor::fromRgbF(0.92f, 0.935f, 0.955f, 0.88f)
                     : QColor::fromRgbF(0.16f, 0.18f, 0.22f, 0.88f);
    case OmbryWindowMaterialKind::hudWindow:
        return light ? QColor::fromRgbF(0.85f, 0.87f, 0.9f, 0.85f)
                     : QColor::fromRgbF(0.09f, 0.1f, 0.12f, 0.88f);
    }
    // Reached only by a value outside the enumeration; the result is then an invalid QColor.
    return {};
}

bool ombryRequestBlurBehind(ToolkitWindowPort& windows, QWidget* window) {
    if (window == nullptr) {
        return false;
    }
    QWidget* top = window->window();
    // The handle is tested first because winId() creates a native window where there is none, and
    // a mere blur request should not force that.
    if (top->windowHandle() == nullptr || top->winId() == 0) {
        return false;
    }
    return windows.requestBlurBehind(static_cast<quintptr>(top->winId()));
}
