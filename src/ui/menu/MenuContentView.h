#pragma once

// Everything inside the panel that opens from the tray icon: the header with
// the overlay switch, the live preview, the status line, the presets, the
// backdrop card with Apply, the locked-window card, the permission callout,
// "More options", and the footer; on desktops without a tray, a line under
// the header saying how to open the panel again. It reads the shared controller and the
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
class OmbrySettingsProblemLine;
class OmbrySetupProblemLine;
class OmbryStatusLine;
class OmbrySymbolLabel;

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
    bool isDraggingBackdropSlider() const { return dragging_; }
    void setDraggingBackdropSlider(bool dragging);

    OmbryMenuScrollArea* scrollArea() const { return scroll_; }
    OmbryMenuHeader* header() const { return header_; }
    OmbryDesktopPreview* preview() const { return preview_; }
    OmbryStatusLine* statusLine() const { return status_; }
    OmbrySettingsProblemLine* settingsProblemLine() const { return settingsProblem_; }
    OmbrySetupProblemLine* setupProblemLine() const { return setupProblem_; }
    OmbryPresetTiles* presets() const { return presets_; }
    OmbryBackdropSettingsCard* backdropCard() const { return backdropCard_; }
    OmbryLockedWindowCard* lockedWindowCard() const { return lockedCard_; }
    OmbryPermissionCallout* permissionCallout() const { return callout_; }
    OmbryMenuMoreOptions* moreOptions() const { return moreOptions_; }
    OmbryFooterToolbar* footer() const { return footer_; }
    /// The line saying how to open the panel without a tray (hidden unless
    /// setNoTrayHint(true)).
    OmbrySymbolLabel* noTrayHint() const { return noTrayHint_; }

    /// The command that opens the panel, as the hint quotes it.
    static inline const QString showMenuCommand = QStringLiteral("ulvenor-ombry show-menu");
    /// Shows or hides the hint.
    void setNoTrayHint(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void scheduleRefresh();

    OmbryMenuScrollArea* scroll_;
    QWidget* sections_;
    OmbryMenuHeader* header_;
    OmbryDesktopPreview* preview_;
    OmbryStatusLine* status_;
    OmbrySettingsProblemLine* settingsProblem_;
    OmbrySetupProblemLine* setupProblem_;
    OmbryPresetTiles* presets_;
    OmbryBackdropSettingsCard* backdropCard_;
    OmbryLockedWindowCard* lockedCard_;
    OmbryPermissionCallout* callout_;
    OmbryMenuMoreOptions* moreOptions_;
    QWidget* separator_;
    QWidget* footerRegion_;
    OmbryFooterToolbar* footer_;
    OmbrySymbolLabel* noTrayHint_;
    QWidget* outline_;
    bool dragging_ = false;
    bool refreshPending_ = false;
};
