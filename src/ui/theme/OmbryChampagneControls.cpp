/*
 * Resolves the accent and ink colours once for the root widget and writes them into its palette,
 * which its descendants inherit for roles they do not set themselves.
 */
#include "ui/theme/OmbryChampagneControls.h"

#include "ui/theme/OmbryTheme.h"

#include <QPalette>
#include <QWidget>

void ombryChampagneControls(QWidget* root) {
    if (root == nullptr) {
        return;
    }
    const QColor tint = OmbryTheme::accentDark().resolved(root);
    const QColor ink = OmbryTheme::ink().resolved(root);
    // Starting from the present palette keeps the roles that are not set here.
    QPalette palette = root->palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, tint);
        palette.setColor(group, QPalette::Link, tint);
        palette.setColor(group, QPalette::WindowText, ink);
        palette.setColor(group, QPalette::Text, ink);
        palette.setColor(group, QPalette::ButtonText, ink);
    }
    // Disabled text is the same ink at 0.4 alpha, replacing any alpha the ink had.
    QColor disabled = ink;
    disabled.setAlphaF(0.4f);
    palette.setColor(QPalette::Disabled, QPalette::WindowText, disabled);
    palette.setColor(QPalette::Disabled, QPalette::Text, disabled);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, disabled);
    root->setPalette(palette);
}
