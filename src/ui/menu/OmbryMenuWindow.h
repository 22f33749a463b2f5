#pragma once

// The panel window that opens from the tray icon: frameless, translucent,
// 384 points wide and as high as the usable area of its screen allows, placed
// under (or over) the icon, or at the top-right of the primary screen when
// the tray tells no position. It closes on Escape and when the user clicks
// elsewhere; every opening reloads the selectable windows. A change of the
// interface language builds the content anew, right-to-left for Arabic and
// Urdu; a change of appearance re-renders it.

#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

class MenuContentView;
class QScreen;
class ToolkitWindowPort;

class OmbryMenuWindow : public QWidget {
    Q_OBJECT
public:
    /// windows tells whether the panel's clear corners show the desktop and
    /// carries its blur request; it must outlive the panel. Without it the
    /// platform counts as compositing and no blur is asked for.
    explicit OmbryMenuWindow(ToolkitWindowPort* windows = nullptr, QWidget* parent = nullptr);

    /// Where a panel of size goes: centred under an icon in the upper half of
    /// screen (over it in the lower half), kept inside screen; at the
    /// top-right of screen without an icon position.
    static QPoint placement(const std::optional<QRect>& icon, const QRect& screen, QSize size);

    /// Opens the panel for an icon at anchor (nothing: no known position),
    /// on the screen showing the icon (else the primary one).
    void open(const std::optional<QRect>& anchor);
    /// Opens the panel when closed, closes it when open. A toggle that comes
    /// right after the panel closed itself because of the same click
    /// (outside the panel, on the icon) leaves it closed.
    void toggle(const std::optional<QRect>& anchor);

    /// The current content (replaced when the language changes).
    MenuContentView* content() const { return content_; }

    /// Follows a change of the desktop's colour scheme.
    void systemSchemeChanged();

    /// Whether the content says how to open the panel without a tray; kept
    /// when the content is built anew.
    void setNoTrayHint(bool shown);

signals:
    /// The footer's power button was pressed.
    void quitRequested();
    /// The footer's settings button was pressed (the panel has closed).
    void settingsRequested();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildContent();
    void scheduleRebuild();
    void applyAppearance();
    QScreen* screenFor(const std::optional<QRect>& anchor) const;

    ToolkitWindowPort* windows_;
    QPointer<MenuContentView> content_;
    QElapsedTimer sinceHidden_;
    bool rebuildPending_ = false;
    bool noTrayHint_ = false;
};
