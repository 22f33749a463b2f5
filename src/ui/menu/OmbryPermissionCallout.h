#pragma once

// The callout shown while compatibility mode cannot read window positions,
// which happens only in a session that withholds them (Wayland; an X11
// session always grants them): what is missing and what the user can do.
// Nothing in the program can grant the positions, so it offers no button.

#include <QWidget>

class OmbrySymbolLabel;
class QLabel;

class OmbryPermissionCallout : public QWidget {
    Q_OBJECT
public:
    explicit OmbryPermissionCallout(QWidget* parent = nullptr);

    /// Whether the callout belongs on the panel: compatibility mode without
    /// the permission.
    static bool isNeeded(bool compatibilityMode, bool hasAccessibility);

    /// Re-reads the language and the appearance.
    void refresh();

    OmbrySymbolLabel* title() const { return title_; }
    QLabel* text() const { return text_; }

private:
    OmbrySymbolLabel* title_;
    QLabel* text_;
};
