/*
 * Applies the interface colours to pop-ups in two ways: menus get a style sheet, other windows a
 * palette that their child controls inherit. Both functions take their colours from ombryStyle()
 * for the requested appearance and ignore a null pointer. They set the colours once, so a change
 * between light and dark needs another call.
 */
#include "ui/theme/OmbryPopupStyle.h"

#include "ui/theme/OmbryRgb.h"
#include "ui/theme/OmbryStylePalette.h"

#include <QMenu>
#include <QPalette>
#include <QWidget>

void ombryStylePopupMenu(QMenu* menu, bool light) {
    if (menu == nullptr) {
        return;
    }
    // In dark mode the menu uses softSurface, the lighter of the two surface colours, so that it
    // stands out from what lies beneath it.
    const OmbryStylePalette& style = ombryStyle(light);
    // Unchecked entries show no indicator at all; the current one a mark.
    const QString sheet =
        QStringLiteral(
            "QMenu { background-color: %1; color: %2; border: 1px solid %3; padding: 4px; }"
            "QMenu::item { padding: 5px 16px 5px 6px; background: transparent; }"
            "QMenu::item:selected { background-color: %4; color: %2; border-radius: 5px; }"
            "QMenu::item:disabled { color: %5; }"
            "QMenu::indicator { width: 14px; height: 14px; padding: 0 2px; }"
            "QMenu::indicator:unchecked { image: none; }"
            "QMenu::indicator:checked { image: url(:/icons/%6.svg); }"
            "QMenu::separator { height: 1px; background: %3; margin: 4px 6px; }")
            .arg(ombryCss(light ? style.surface : style.softSurface), ombryCss(style.primary),
                 ombryCss(style.stroke), ombryCss(style.selected), ombryCss(style.secondary),
                 light ? QStringLiteral("menu-check-light") : QStringLiteral("menu-check-dark"));
    // Setting a style sheet makes Qt polish the menu again even if the text is the same, so
    // repeated calls with one appearance stop here.
    if (menu->styleSheet() != sheet) {
        menu->setStyleSheet(sheet);
    }
}

void ombryStylePopupWindow(QWidget* window, bool light) {
    if (window == nullptr) {
        return;
    }
    const OmbryStylePalette& style = ombryStyle(light);
    QPalette p = window->palette();
    // Active and Inactive get equal colours, so the window looks the same when it loses the focus.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // Fields end up lighter than the window in both appearances: red goes from 0.97 to 1.0 in
        // light mode and from 0.13 to 0.172 in dark mode.
        p.setColor(group, QPalette::Window, light ? style.background : style.surface);
        p.setColor(group, QPalette::Base, light ? style.surface : style.softSurface);
        p.setColor(group, QPalette::AlternateBase, style.softSurface);
        p.setColor(group, QPalette::Button, light ? style.surface : style.softSurface);
        p.setColor(group, QPalette::WindowText, style.primary);
        p.setColor(group, QPalette::Text, style.primary);
        p.setColor(group, QPalette::ButtonText, style.primary);
        p.setColor(group, QPalette::PlaceholderText, style.secondary);
        p.setColor(group, QPalette::Highlight, style.selected);
        // The selection is a muted fill near the surface colours, so selected text keeps the
        // ordinary text colour.
        p.setColor(group, QPalette::HighlightedText, style.primary);
        p.setColor(group, QPalette::Mid, style.stroke);
        p.setColor(group, QPalette::Dark, style.stroke);
        p.setColor(group, QPalette::Light, light ? style.surface : style.selected);
        p.setColor(group, QPalette::Midlight, light ? style.softSurface : style.selected);
    }
    // Disabled text is the primary colour at 0.4 opacity, which lets it fade towards whatever
    // background it is drawn on.
    QColor faded = style.primary;
    faded.setAlphaF(0.4f);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, faded);
    }
    // The palette above is a copy; nothing changes on screen until it is set here.
    window->setPalette(p);
}
