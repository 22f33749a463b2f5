/*
 * Recolours a standard control by copying its palette, replacing the roles set below with the
 * style's colours and giving the copy back, so other roles stay as they were.
 */
#include "ui/settings/OmbryControlPalette.h"

#include "ui/theme/OmbryStylePalette.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPalette>
#include <QWidget>

void ombryStyleControl(QWidget* control, bool light) {
    if (control == nullptr) {
        return;
    }
    const OmbryStylePalette& style = ombryStyle(light);
    QPalette p = control->palette();
    // Both groups get the same colours, so the control keeps its look when its window is no longer
    // the active one.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Button, light ? style.surface : style.softSurface);
        p.setColor(group, QPalette::Base, style.surface);
        p.setColor(group, QPalette::Window, light ? style.surface : style.softSurface);
        p.setColor(group, QPalette::ButtonText, style.primary);
        p.setColor(group, QPalette::Text, style.primary);
        p.setColor(group, QPalette::WindowText, style.primary);
        p.setColor(group, QPalette::Highlight, style.selected);
        p.setColor(group, QPalette::HighlightedText, style.primary);
        p.setColor(group, QPalette::Light, light ? style.surface : style.selected);
        p.setColor(group, QPalette::Midlight, light ? style.softSurface : style.selected);
        p.setColor(group, QPalette::Mid, style.stroke);
        p.setColor(group, QPalette::Dark, style.stroke);
    }
    QColor faded = style.primary;
    // Sets the alpha rather than scaling it: disabled text is 40 % opaque whatever alpha the
    // primary colour has.
    faded.setAlphaF(0.4f);
    p.setColor(QPalette::Disabled, QPalette::ButtonText, faded);
    p.setColor(QPalette::Disabled, QPalette::Text, faded);
    p.setColor(QPalette::Disabled, QPalette::WindowText, faded);
    p.setColor(QPalette::Disabled, QPalette::Button, light ? style.softSurface : style.surface);
    p.setColor(QPalette::Disabled, QPalette::Base, light ? style.softSurface : style.surface);
    // This can send the control a PaletteChange event, so a widget that calls this function from
    // its changeEvent() needs a guard, as OmbryUpdateCheckButton has.
    control->setPalette(p);
    if (auto* menu = qobject_cast<QComboBox*>(control);
        menu != nullptr && menu->view() != nullptr) {
        // The list opens in a popup window, and Qt does not by default pass a palette on to child
        // windows.
        menu->view()->setPalette(p);
    }
}
