#pragma once

// Everything inside the panel that opens from the tray icon: the header with
// the overlay switch, the live preview, the status line, the presets, the
// backdrop card with Apply, the locked-window card, the permission callout,
// "More options", and the footer. It reads the shared controller and the
// interface preferences and re-renders (on the next turn of the event loop)
// whenever they change; it changes nothing but through the controller.
//
// Built anew when the interface language changes, so local state ("More
// options" open, a slider being dragged) starts afresh.

#include <QPointer>
#include <QWidget>

#include <optional>

class OmbryBackdropSettingsCard;
class OmbryDesktopPreview;
class OmbryFooterToolbar;
class OmbryLockedWindowCard;
class OmbryMenuHeader;
class OmbryMenuMoreOptions;
class OmbryMenuScrollArea;
class OmbryPermissionCallout;
class OmbryPresetTiles;
class OmbryStatusLine;

class MenuContentView : public QWidget {
    Q_OBJECT
public:
    /// Width of the panel.
    static constexpr int panelWidth = 384;
    /// Height of the panel without a screen, and the bounds of every height.
    static constexpr int defaultHeight = 730;
    static constexpr int minimumHeight = 455;
    /// Room left free on a tall enough screen.
    static constexpr int screenMargin = 94;

    /// The panel's height for the height of the usable area of its screen
    /// (nothing: no screen).
    static int panelHeight(std::optional<qreal> visibleHeight);

    explicit MenuContentView(QWidget* parent = nullptr);

    /// Re-reads everything now.
    void refresh();

    /// Whether a slider of the backdrop card is being dragged (scrolling is
    /// suspended meanwhile).
    bool isDraggingBackdropSlider() const { return m_dragging; }
    void setDraggingBackdropSlider(bool dragging);

    OmbryMenuScrollArea* scrollArea() const { return m_scroll; }
    OmbryMenuHeader* header() const { return m_header; }
    OmbryDesktopPreview* preview() const { return m_preview; }
    OmbryStatusLine* statusLine() const { return m_status; }
    OmbryPresetTiles* presets() const { return m_presets; }
    OmbryBackdropSettingsCard* backdropCard() const { return m_backdropCard; }
    OmbryLockedWindowCard* lockedWindowCard() const { return m_lockedCard; }
    OmbryPermissionCallout* permissionCallout() const { return m_callout; }
    OmbryMenuMoreOptions* moreOptions() const { return m_moreOptions; }
    OmbryFooterToolbar* footer() const { return m_footer; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void scheduleRefresh();

    OmbryMenuScrollArea* m_scroll;
    QWidget* m_sections;
    OmbryMenuHeader* m_header;
    OmbryDesktopPreview* m_preview;
    OmbryStatusLine* m_status;
    OmbryPresetTiles* m_presets;
    OmbryBackdropSettingsCard* m_backdropCard;
    OmbryLockedWindowCard* m_lockedCard;
    OmbryPermissionCallout* m_callout;
    OmbryMenuMoreOptions* m_moreOptions;
    QWidget* m_separator;
    QWidget* m_footerRegion;
    OmbryFooterToolbar* m_footer;
    QWidget* m_outline;
    bool m_dragging = false;
    bool m_refreshPending = false;
};
